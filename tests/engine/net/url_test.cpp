#include "engine/net/url.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(UrlTest, AShownAddressKeepsNoneOfItsSecrets) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://user:secret@logs.example.com/upload?key=secret&mode=fast#part",
         "https://***:***@logs.example.com/upload?key=***&mode=***#part"},
        {"https://user@example.com/", "https://***@example.com/"},
        {"https://:secret@example.com/", "https://***:***@example.com/"},
        {"https://example.com/v1?secret", "https://example.com/v1?***"},
        {"https://example.com/v1?key=&token=a=b", "https://example.com/v1?key=***&token=***"},
        {"https://example.com:8443/a/b", "https://example.com:8443/a/b"},
        {"http://host.json", "http://host.json"},
        {"heroes/ada.png", "heroes/ada.png"},
        {"ftp://user:secret@example.com/x?k=secret", "ftp://***:***@example.com/x?k=***"},
        {"user:secret@example.com?key=secret", "(an address that cannot be read)"},
        {"example.com/?key=secret", "(an address that cannot be read)"},
    };
    for (const auto& [url, shown] : cases) {
        EXPECT_EQ(ShownUrl(url), shown) << url;
        EXPECT_EQ(std::string(ShownUrl(url)).find("secret"), std::string::npos) << url;
    }
}

TEST(UrlTest, APathIsJoinedBeforeTheQueryAndTheFragment) {
    struct Case {
        const char* base;
        const char* path;
        const char* query;
        const char* joined;
    };
    const Case cases[] = {
        {"https://host?key=S", "/v1/projects/p/topics/t:publish", "",
         "https://host/v1/projects/p/topics/t:publish?key=S"},
        {"https://u:p@host/upload/?key=S#top", "/api/public/logs/save", "",
         "https://u:p@host/upload/api/public/logs/save?key=S#top"},
        {"https://host", "/api/chat.postMessage", "", "https://host/api/chat.postMessage"},
        {"https://host/base//", "/x", "", "https://host/base/x"},
        {"https://graph.example.com?key=S", "/42/picture", "type=large",
         "https://graph.example.com/42/picture?key=S&type=large"},
        {"https://graph.example.com", "/42/picture", "type=large", "https://graph.example.com/42/picture?type=large"},
        {"no address", "/x", "y=1", "no address/x?y=1"},
    };
    for (const Case& each : cases) EXPECT_EQ(JoinUrl(each.base, each.path, each.query), each.joined) << each.base;
    EXPECT_EQ(UrlPath("https://host/upload/api/public/logs/save?key=S"), "/upload/api/public/logs/save");
    EXPECT_EQ(UrlPath("https://host?key=S"), "/");
    EXPECT_EQ(UrlPath("no address"), "");
}

}  // namespace
}  // namespace engine

/*
 * Reads and edits addresses through libcurl's URL handles rather than by searching the text. Each
 * public function parses its text into a handle of its own, copies parts out of it, and the two
 * that change an address write parts back and let curl put it together again. The calls share no
 * state. Text that does not parse gives a null handle, for which each function has its own
 * fallback.
 */
#include "engine/net/url.h"

#include <curl/curl.h>

#include <memory>
#include <optional>

namespace engine {
namespace {

struct UrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using Url = std::unique_ptr<CURLU, UrlFree>;

/// Any scheme, so that a mistyped one is still shown without its secrets.
constexpr unsigned int PARSING = CURLU_NON_SUPPORT_SCHEME;

Url Parse(std::string_view text) {
    // curl reads a C string, so text with a NUL inside would be cut there and a shorter address
    // parsed in its place.
    if (text.find('\0') != std::string_view::npos) return nullptr;
    Url url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), PARSING) != CURLUE_OK) return nullptr;
    return url;
}

/// Empty when the address has no such part.
std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return std::nullopt;
    // curl allocated the text, so it is copied before curl_free gives it back.
    std::string held(text);
    curl_free(text);
    return held;
}

bool SetPart(CURLU* url, CURLUPart part, const std::string& text, unsigned int flags = 0) {
    return curl_url_set(url, part, text.c_str(), flags) == CURLUE_OK;
}

/// Each member's value hidden, its name kept; a member without a name is a value alone.
std::string HiddenQuery(std::string_view query) {
    std::string shown;
    // The bound is inclusive so that an empty last member keeps its "&": "a=1&b&" becomes
    // "a=***&***&".
    for (std::size_t start = 0; start <= query.size();) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string_view member = query.substr(start, end - start);
        // The test of `start` keeps the "&" after an empty first member, when nothing has been
        // written yet.
        if (!shown.empty() || start > 0) shown += '&';
        const std::size_t equals = member.find('=');
        if (equals != std::string_view::npos) {
            shown.append(member.substr(0, equals)).append("=").append(HIDDEN_URL_PART);
        } else if (!member.empty()) {
            shown += HIDDEN_URL_PART;
        }
        start = end + 1;
    }
    return shown;
}

}  // namespace

std::string ShownUrl(std::string_view text) {
    constexpr std::string_view UNREADABLE = "(an address that cannot be read)";
    const Url url = Parse(text);
    // Without a user or a query there is nothing to hide, however it reads.
    if (!url) return text.find_first_of("@?") == std::string_view::npos ? std::string(text) : std::string(UNREADABLE);
    const std::optional<std::string> user = Part(url.get(), CURLUPART_USER);
    const std::optional<std::string> password = Part(url.get(), CURLUPART_PASSWORD);
    const std::optional<std::string> query = Part(url.get(), CURLUPART_QUERY);
    if (!user && !password && !query) return std::string(text);
    const std::string hidden(HIDDEN_URL_PART);
    // If one part cannot be replaced, the fixed text is returned instead of an address with only
    // some of its parts hidden.
    const bool hid = (!user || SetPart(url.get(), CURLUPART_USER, hidden)) &&
                     (!password || SetPart(url.get(), CURLUPART_PASSWORD, hidden)) &&
                     (!query || SetPart(url.get(), CURLUPART_QUERY, HiddenQuery(*query)));
    const std::optional<std::string> shown = hid ? Part(url.get(), CURLUPART_URL) : std::nullopt;
    return shown.value_or(std::string(UNREADABLE));
}

std::string JoinUrl(std::string_view base, std::string_view path, std::string_view query) {
    // Works from the arguments and not from the handle, so it gives the same result even after a
    // part of the handle has been changed.
    const auto asText = [&] {
        std::string joined(base);
        joined.append(path);
        if (!query.empty()) joined.append(joined.find('?') == std::string::npos ? "?" : "&").append(query);
        return joined;
    };
    const Url url = Parse(base);
    if (!url) return asText();
    // Base path "/v1/" with "/users" gives "/v1/users". An address without a path reads as "/",
    // which is taken off in the same way. A path without a leading "/" is joined directly, so
    // "/v1" with "users" gives "/v1users".
    std::string joinedPath = Part(url.get(), CURLUPART_PATH).value_or("/");
    if (path.starts_with('/')) {
        while (joinedPath.ends_with('/')) joinedPath.pop_back();
    }
    joinedPath.append(path);
    if (!SetPart(url.get(), CURLUPART_PATH, joinedPath)) return asText();
    // With this flag curl keeps the address's own query and puts in the "&": "a=1" and "b=2"
    // become "a=1&b=2".
    if (!query.empty() && !SetPart(url.get(), CURLUPART_QUERY, std::string(query), CURLU_APPENDQUERY)) {
        return asText();
    }
    return Part(url.get(), CURLUPART_URL).value_or(asText());
}

std::string UrlPath(std::string_view text) {
    const Url url = Parse(text);
    return url ? Part(url.get(), CURLUPART_PATH).value_or("/") : std::string();
}

}  // namespace engine

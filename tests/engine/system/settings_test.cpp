/*
 * Writes small settings files and checks what the loader takes from them and how it refuses the
 * rest. The fixture puts the given text into one file in a temporary folder and loads it, so the
 * tests see both the parsed values and the messages, which begin with the file's path. Messages
 * are compared whole, so a value that slipped into one would show.
 */
#include "engine/system/settings.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <fstream>

#include "engine/system/error.h"
#include "engine/system/temporary_folder.h"
#include "tests/support/fifo_guard.h"

namespace engine {
namespace {

class SettingsTest : public testing::Test {
protected:
    Settings Load(std::string_view json) const {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before it is loaded.
        std::ofstream(file) << json;
        return Settings::Load(file);
    }

    TemporaryFolder folder;
    // Initialised from folder, so it must stay declared after it.
    std::filesystem::path file = folder.Path() / "settings.json";
};

TEST_F(SettingsTest, MembersAreOptionalAndPathsStartAtTheFile) {
    const Settings settings = Load(R"({"backend": {"apiHost": "api.test"}, "slack": {"botToken": "t"}, "pubsub": {},
                                       "streamingAssetsDir": "assets", "caFile": "/etc/ca.pem"})");
    EXPECT_EQ(settings.backend.apiHost, "api.test");
    EXPECT_EQ(settings.slack.botToken, "t");
    EXPECT_EQ(settings.location.ipUrl, "");
    EXPECT_EQ(settings.streamingAssetsDir, folder.Path() / "assets");
    EXPECT_EQ(settings.caFile, "/etc/ca.pem");
    // An empty path stays empty; joined to the folder, it would name the folder itself.
    EXPECT_TRUE(Load(R"({"caFile": ""})").caFile.empty());
}

TEST_F(SettingsTest, AFaultNamesTheFileAndTheMemberButNoSecret) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"slak": {}})", "slak: unknown member"},
        {R"({"slack": {"token": "SECRET"}})", "slack.token: unknown member"},
        {R"({"slack.botToken": "SECRET"})", "slack.botToken: unknown member"},
        {R"({"slack": {"botToken": ["SECRET"]}})", "slack.botToken: expected a text"},
        {R"({"slack": "SECRET"})", "slack: expected an object"},
        {R"({"caFile": "a", "caFile": "b"})", "caFile: appears twice"},
        {"{\"slack\":\n{\"botToken\": \"SECRET\\q\"}}", "line 2: not valid JSON"},
        {"", "line 1: not valid JSON"},
        {"[]", "expected an object"},
        {"[{\"slack\": {}}]", "expected an object"},
        // The first fault in the file, whatever follows.
        {R"({"slak": {}, "slack": "SECRET"})", "slak: unknown member"},
        {R"({"slack": "SECRET", "slak": {}})", "slack: expected an object"},
        {R"({"caFile": {"a": ""}, "slak": {}})", "caFile: expected a text"},
        {R"({"caFile": 7, "slak": {}})", "caFile: expected a text"},
        {R"({"backend": {"apiHost": "", "apiHost": ""}})", "backend.apiHost: appears twice"},
        {R"({"backend": {"apiHost": ""}, "location": {"apiHost": ""}})", "location.apiHost: unknown member"},
        {R"({"backend": {"apiHost": ""}, "backend": {}})", "backend: appears twice"},
        {R"({"slak": {}, "slack": {"botToken": "SECRET\q"}})", "slak: unknown member"},
    };
    for (const auto& [json, fault] : cases) {
        EXPECT_THAT([&] { Load(json); }, testing::ThrowsMessage<ContentError>(file.string() + ": " + fault));
    }
    EXPECT_THROW(Settings::Load(folder.Path() / "missing.json"), ContentError);
    EXPECT_THROW(Settings::Load(folder.Path()), ContentError);
}

TEST_F(SettingsTest, OnlyARegularFileOfAtMostOneMebibyteIsRead) {
    const std::filesystem::path fifo = folder.Path() / "fifo.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path huge = folder.Path() / "huge.json";
    // 2 + 1,048,575 = 1,048,577 bytes, one above the limit; the file at the end of the test has
    // 1,048,576. Trailing spaces are valid JSON, so the length is the sole reason to refuse it.
    std::ofstream(huge) << "{}" << std::string((1 << 20) - 1, ' ');
    const std::pair<std::filesystem::path, std::string> refused[] = {
        {fifo, "is not a regular file but a FIFO"},
        {"/dev/zero", "is not a regular file but a device"},
        {folder.Path(), "is not a regular file but a folder"},
        {huge, "is longer than 1 MiB"},
    };
    const FifoGuard guard(fifo);
    for (const auto& [path, fault] : refused) {
        EXPECT_THAT([&] { Settings::Load(path); }, testing::ThrowsMessage<ContentError>(path.string() + ": " + fault));
    }

    std::ofstream(file) << "{}" << std::string((1 << 20) - 2, ' ');
    EXPECT_TRUE(Settings::Load(file).caFile.empty()) << "a file of exactly the limit is read";
}

}  // namespace
}  // namespace engine

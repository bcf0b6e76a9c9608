#include <fstream>
#include <set>

#include "engine/types/json_value.h"
#include "tests/app/whole_game_test.h"
#include "tests/support/pubsub_server.h"

namespace playtest {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

/// What the settings' addresses carry, each of which must go nowhere but in the requests to their own server.
constexpr std::string_view USER = "tester-s3cret";
constexpr std::string_view PASSWORD = "password-s3cret";
constexpr std::string_view KEY = "key-s3cret";

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Every address of the settings carries a user, a password and a key in its query, and points at one loopback
/// server, which fails what it is not made for: the log upload, the location, and publishes while refusing.
class AddressSecretsTest : public WholeGameTest {
protected:
    void SetUp() override {
        google.UseAddressSecrets(fmt::format("{}:{}", USER, PASSWORD), fmt::format("key={}", KEY));
        google.SetRefusing([refusing = refusing](const PubSubServer::Message&) { return refusing->load(); });
        settingsFile = google.WriteSettingsFile(data.Path() / "settings");
        JsonValue settings = JsonValue::Parse(ReadAll(settingsFile));
        const std::string apiHost = fmt::format("{}:{}@{}?key={}", USER, PASSWORD, google.Http().Host(), KEY);
        settings.Set("backend", JsonValue::Members{{"apiHost", apiHost},
                                                   {"identityServiceUrl", google.AddressOf("/identity")},
                                                   {"logUploadUrl", google.AddressOf("/upload")},
                                                   {"graphHost", google.AddressOf("/graph")}});
        std::string locationUrl = google.AddressOf("/json.gp");
        locationUrl += "&ip=";
        settings.Set("location", JsonValue::Members{{"ipUrl", google.AddressOf("/ip")}, {"locationUrl", locationUrl}});
        settings.Set("slack", JsonValue::Members{{"apiUrl", google.AddressOf("/slack")}, {"botToken", "xoxb-1-2"}});
        std::ofstream(settingsFile) << settings.Dump();
    }

    /// A tester's run at home, which quits as the game does.
    void RunAtHome(std::uint64_t seed, double seconds) {
        Launch(seed, PlayerKind::IDLE, app::Audience::TESTERS);
        Log::Received().AddListener([this](const LogLine& line) { lines.push_back(line.message); });
        Wait(seconds);
        run->Quit();
    }

    PubSubServer google;
    std::shared_ptr<std::atomic<bool>> refusing = std::make_shared<std::atomic<bool>>(true);
    std::vector<std::string> lines;
};

TEST_F(AddressSecretsTest, NoSecretOfAnAddressGoesIntoTheLogOrTheStoreAndEachRequestKeepsItsQuery) {
    // The publishes fail and are kept, and the first run's log lines wait for the next to upload them, which fails.
    RunAtHome(1, 5);
    RunAtHome(2, 5);
    EXPECT_THAT(lines, Contains(HasSubstr(fmt::format("[Online Logger] Failed to send log with id")))) << "premise";
    EXPECT_THAT(
        lines, Contains(HasSubstr("https://***:***@" + google.Http().Host() + "/upload/api/public/logs/save?key=***")));
    // What was kept goes out again, with the key that the settings give.
    refusing->store(false);
    Launch(3, PlayerKind::IDLE, app::Audience::TESTERS);
    Log::Received().AddListener([this](const LogLine& line) { lines.push_back(line.message); });
    const auto replayed = [&] { return std::ranges::count(google.EventNames(), "user event batch retry succeed") > 0; };
    for (int second = 0; second < 60 && !replayed(); ++second) Wait(1);
    EXPECT_TRUE(replayed());
    run->Quit();

    for (const std::string& line : lines) {
        for (const std::string_view secret : {USER, PASSWORD, KEY})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
        // Only the settings may hold them.
        if (!entry.is_regular_file() || entry.path().parent_path() == settingsFile.parent_path()) continue;
        const std::string bytes = ReadAll(entry.path());
        for (const std::string_view secret : {USER, PASSWORD, KEY}) {
            EXPECT_EQ(bytes.find(secret), std::string::npos) << secret << " in " << entry.path();
        }
    }

    std::set<std::string> paths;
    for (const LoopbackServer::Request& request : google.Http().Requests()) {
        paths.insert(request.path);
        EXPECT_EQ(request.query, fmt::format("key={}", KEY)) << request.path;
    }
    const std::string topics = fmt::format("/v1/projects/{}/topics/", PubSubServer::PROJECT);
    EXPECT_THAT(paths, IsSupersetOf(std::vector<std::string>{"/oauth2/v4/token", topics + "user_event:publish",
                                                             topics + "user_property:publish",
                                                             "/upload/api/public/logs/save", "/ip"}));
    problems.clear();
}

}  // namespace
}  // namespace playtest

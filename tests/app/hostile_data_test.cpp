/*
 * Plays whole matches over a preferences store that was replaced, rewritten or made unwritable,
 * and checks that the game still plays, what it reports and what it keeps. Each call of PlayAMatch
 * starts the game and quits it again, and between calls the tests change the store as raw bytes or
 * through SQLite. Messages gather in errors and problems, which the tests clear between rounds so
 * that each check sees only its own match.
 */
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

#include <fstream>

#include "engine/net/http.h"
#include "game/profile/player_profile.h"
#include "tests/app/whole_game_test.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Runs one statement on the store as another program would, and gives the first column of each row.
std::vector<std::string> Sql(const fs::path& file, const std::string& statement) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_exec(
            db, statement.c_str(),
            [](void* out, int, char** values, char**) {
                // SQLite passes a null pointer for NULL, which a string cannot be built from.
                // Returning 0 lets the query go on to the next row.
                static_cast<std::vector<std::string>*>(out)->emplace_back(values[0] ? values[0] : "NULL");
                return 0;
            },
            &rows, nullptr);
    }
    // SQLite wants the handle closed even when opening failed, and closing a null handle does
    // nothing.
    sqlite3_close(db);
    return rows;
}

class HostileDataTest : public WholeGameTest {
protected:
    fs::path Store() const { return data.Path() / "preferences.db"; }

    /// Starts the game over what the folder holds now, and ends a match at once by the clock.
    JsonValue PlayAMatch(std::uint64_t seed) {
        Launch(seed, PlayerKind::IDLE);
        Log::Received().AddListener([this](const LogLine& line) {
            if (line.level == LogLevel::ERROR) errors.push_back(line.message);
        });
        series->Begin();
        Engine::Current().Post(DrawNow);
        JsonValue report = series->Play();
        // Added up over calls, since a test may play more than one match.
        requestsSent += Http::Sent();
        // The game is gone before this returns, so a test can then read or replace the store with
        // no running game holding it.
        run->Quit();
        run.reset();
        return report;
    }

    std::vector<std::string> errors;
    int requestsSent = 0;
};

TEST_F(HostileDataTest, AnyStoreItFindsLetsItPlayAndKeepsWhatItCouldNotRead) {
    PlayAMatch(1);
    const std::string good = ReadFile(Store());
    ASSERT_FALSE(good.empty());
    problems.clear();

    const struct {
        const char* name;
        // The truncated case cuts inside a page: a store of 20480 bytes keeps 10247, which is no
        // multiple of 512, the smallest SQLite page.
        std::string bytes;
        // Whether the file must turn up again under the damaged name. SQLite takes an empty file
        // for a new database, so that one is not set aside.
        bool setAside;
    } files[] = {
        {"garbage", std::string(5000, '\x5A'), true},
        {"truncated", good.substr(0, good.size() / 2 + 7), true},
        {"empty", "", false},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        // This also removes the damaged copy of the round before, which would make the empty case
        // fail.
        for (const auto& old : fs::directory_iterator(data.Path())) fs::remove(old.path());
        WriteFile(Store(), file.bytes);

        // The good store already counts one match, so a 2 here would mean that its profile had
        // been read.
        EXPECT_EQ(PlayAMatch(2)["games_played"].AsInteger(), 1);
        EXPECT_THAT(errors, IsEmpty());
        EXPECT_EQ(fs::exists(data.Path() / "preferences.db.damaged"), file.setAside);
        if (file.setAside) {
            EXPECT_EQ(ReadFile(data.Path() / "preferences.db.damaged"), file.bytes);
            EXPECT_THAT(problems, Each(HasSubstr("damaged")));
        }
        problems.clear();
        errors.clear();
    }
}

TEST_F(HostileDataTest, WrongValuesUnderEveryKeyLetItPlayAndTheProfileIsKept) {
    PlayAMatch(1);
    ASSERT_THAT(Sql(Store(), "SELECT key FROM preferences"), testing::Contains("player_profile"));
    problems.clear();

    // These are SQL literals, put into the statement as they stand, so the store receives text, an
    // integer too large for 32 bits, and NULL.
    for (const char* wrong : {"'{\"value\": '", "-99999999999999999", "'{\"value\": [1, \"x\"]}'",
                              "'{\"value\": {\"xp\": \"many\", \"name\": 7}}'", "NULL", "''"}) {
        SCOPED_TRACE(wrong);
        // A copy left by the last round must go first, or it could be taken for this round's.
        Sql(Store(), "DELETE FROM preferences WHERE key = 'player_profile_damaged'");
        Sql(Store(), fmt::format("UPDATE preferences SET value = {}", wrong));
        // Read back from the store with quote, which keeps types apart: NULL, a bare number and
        // quoted text all look different, so the kept copy can be compared exactly.
        const std::vector<std::string> written =
            Sql(Store(), "SELECT quote(value) FROM preferences WHERE key = 'player_profile'");

        const JsonValue report = PlayAMatch(3);
        EXPECT_EQ(report["result"].AsText(), "DRAW");
        EXPECT_EQ(report["games_played"].AsInteger(), 1);
        // An expiring entry is a cache, and one that cannot be read is dropped with an error.
        EXPECT_THAT(errors, Each(testing::StartsWith("[vessor]: Error : ")));
        EXPECT_THAT(problems, testing::Contains(HasSubstr("player_profile_damaged")));
        EXPECT_EQ(Sql(Store(), "SELECT quote(value) FROM preferences WHERE key = 'player_profile_damaged'"), written);
        problems.clear();
        errors.clear();
    }
}

TEST_F(HostileDataTest, AFullDataFolderPlaysAndSaysThatItCannotSave) {
    PlayAMatch(1);
    problems.clear();
    const std::string before = ReadFile(Store());

    // No file may grow, as on a full disk. Unlike permissions, this binds the superuser too.
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error the game can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to 0. The hard limit stays, because an ordinary user could not
    // raise it again afterwards.
    const rlimit full{0, unlimited.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const JsonValue report = PlayAMatch(4);
    // Lifted before the checks, since the limit also binds the test's own output when that goes to
    // a file.
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(report["result"].AsText(), "DRAW");
    EXPECT_THAT(errors, testing::Not(IsEmpty()));
    EXPECT_THAT(errors, Each(HasSubstr("Cannot save")));
    EXPECT_EQ(ReadFile(Store()), before);
    problems.clear();
    errors.clear();
}

TEST_F(HostileDataTest, WithoutSettingsItSendsNothing) {
    ASSERT_TRUE(settingsFile.empty());
    PlayAMatch(5);
    PlayAMatch(6);
    EXPECT_EQ(requestsSent, 0);
}

}  // namespace
}  // namespace playtest

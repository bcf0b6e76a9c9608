/*
 * Runs the game's programs as child processes on a temporary data folder, changes their
 * preferences.db through SQLite between or during the runs, and checks what the next run makes of
 * it. PlayAMatch plays one match and returns its report, whose games_played tells whether the
 * profile outlived the change. Sql both plants and inspects, while the log yields the warnings and
 * the moment at which a started game is ready. Both tests carry the expected count from case to
 * case, so the order of the cases matters.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <set>
#include <thread>

#include "engine/system/temporary_folder.h"
#include "engine/types/json_value.h"
#include "tests/support/virtual_display.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

/// Runs statements on the store as another program would, and gives the first column of each row.
std::vector<std::string> Sql(const fs::path& file, const std::string& statements) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    // sqlite3_open creates a database where there is none, which the case that builds other.db
    // relies on. If the open fails, the caller gets no rows.
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        // Without captures the lambda converts to the C callback that SQLite takes, so the vector
        // travels through the void pointer. Returning 0 lets the query go on to the next row.
        const auto keep = [](void* out, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(out)->emplace_back(values[0] ? values[0] : "NULL");
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(db, statements.c_str(), keep, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    }
    // SQLite usually hands out a handle even when the open fails, so the close stands outside the
    // branch. Closing a null handle does nothing.
    sqlite3_close(db);
    return rows;
}

/// How many lines of the game's log hold `text`.
std::size_t LogLines(const fs::path& folder, std::string_view text) {
    std::ifstream log(folder / "towerhaul.log");
    std::size_t count = 0;
    // A line adds one however often it holds the text, and a log that cannot be opened gives 0.
    for (std::string line; std::getline(log, line);) count += line.find(text) != std::string::npos;
    return count;
}

std::set<std::string> Keys(const fs::path& store) {
    const std::vector<std::string> keys = Sql(store, "SELECT key FROM preferences");
    return {keys.begin(), keys.end()};
}

class StoreTest : public testing::Test {
protected:
    fs::path Store() const { return data.Path() / "preferences.db"; }

    /// Plays a match on the data folder, and gives its report.
    JsonValue PlayAMatch(int seed) const {
        ChildProcess run(ProgramCommand("playtest", {"--data-dir", data.Path(), "--seed", std::to_string(seed), "match",
                                                     "--matches", "1", "--player", "idle"}));
        const ChildProcess::Outcome outcome = run.Wait();
        EXPECT_EQ(outcome.status, 0);
        // The program may print other lines too, so the report is picked by how it begins.
        for (const std::string& line : outcome.lines) {
            if (line.starts_with(R"({"match")")) return JsonValue::Parse(line);
        }
        ADD_FAILURE() << "no report";
        return {};
    }

    /// Whatever the game said, of what it found in the store.
    std::vector<std::string> Warnings() const {
        std::ifstream log(data.Path() / "towerhaul.log");
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);) {
            if (line.find("damaged") != std::string::npos) lines.push_back(line);
        }
        return lines;
    }

    TemporaryFolder data;
};

TEST_F(StoreTest, WhatIsPlantedInTheStoreNeverRunsNorSurvivesAndThePlayedProfileIsKept) {
    const struct {
        const char* planted;
        /// Named in the warning.
        const char* name;
        /// The game's own table is still there, and the profile in it is the one that was played.
        bool profileKept;
    } cases[] = {
        {"CREATE TRIGGER wipe AFTER INSERT ON preferences BEGIN DELETE FROM preferences WHERE key <> new.key; END",
         "wipe", true},
        {"CREATE TRIGGER forge AFTER INSERT ON preferences BEGIN UPDATE preferences SET value = "
         "'{\"value\":{\"level\":9,\"xp\":905,\"gamesPlayed\":51,\"name\":\"PLANTED\"}}' WHERE key = 'player_profile'; "
         "END",
         "forge", true},
        {"ALTER TABLE preferences RENAME TO real; CREATE VIEW preferences AS SELECT key, "
         "CASE key WHEN 'player_profile' THEN "
         "'{\"value\":{\"level\":9,\"xp\":905,\"gamesPlayed\":51,\"name\":\"PLANTED\"}}' "
         "ELSE value END AS value FROM real",
         "preferences", false},
        {"CREATE TRIGGER spin AFTER INSERT ON preferences BEGIN SELECT count(*) FROM "
         "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n); END",
         "spin", true},
        {"CREATE TABLE extra(x); INSERT INTO extra VALUES('planted')", "extra", true},
    };
    // The first match creates the store. If it reports 1, the five cases below expect 2, 3, 1, 2
    // and 3, as the third loses the profile.
    std::int64_t played = PlayAMatch(1)["games_played"].AsInteger();
    for (const auto& [planted, name, profileKept] : cases) {
        SCOPED_TRACE(planted);
        // Taken before anything is planted, to compare with the keys that are left after the
        // match.
        const std::set<std::string> keys = Keys(Store());
        Sql(Store(), planted);

        const JsonValue report = PlayAMatch(2);
        // A kept profile counts one match more. A lost one starts afresh, so the match just played
        // is its first.
        played = profileKept ? played + 1 : 1;
        EXPECT_EQ(report["games_played"].AsInteger(), played);
        // One and the same line must hold both the quoted name and where the old store went.
        EXPECT_THAT(Warnings(), Contains(AllOf(HasSubstr(fmt::format("\"{}\"", name)), HasSubstr("kept as"))));
        // The whole schema is compared, so a leftover trigger, view or table fails here, as would
        // the renamed table of the view case. The index is the one SQLite makes by itself for the
        // key.
        EXPECT_EQ(Sql(Store(), "SELECT group_concat(type || ' ' || name, ', ') FROM sqlite_schema"),
                  std::vector<std::string>{"table preferences, index sqlite_autoindex_preferences_1"});
        EXPECT_EQ(Sql(Store(), "SELECT count(*) FROM preferences WHERE value LIKE '%PLANTED%'"),
                  std::vector<std::string>{"0"});
        if (profileKept) {
            for (const std::string& key : keys) EXPECT_THAT(Keys(Store()), Contains(key));
        }
        // Each case on its own: the store of the last one is set aside already.
        for (const auto& entry : fs::directory_iterator(data.Path())) {
            if (entry.path().string().ends_with(".damaged")) fs::remove(entry.path());
        }
        // Warnings reads the whole log, so each case starts without the lines of the one before.
        fs::remove(data.Path() / "towerhaul.log");
    }
}

TEST_F(StoreTest, AStoreEmptiedWhileTheGameRunsGetsAllItHoldsAtTheQuit) {
    const VirtualDisplay display;
    const std::function<void()> losses[] = {
        [&] { Sql(Store(), "DELETE FROM preferences"); },
        [&] { Sql(Store(), "DELETE FROM preferences WHERE key IN ('player_profile', 'IDFA_CONSENT_ANSWERED')"); },
        [&] {
            // A new file takes the old one's place here, rather than the same file being emptied.
            fs::remove(Store());
            std::ofstream{Store()};
        },
        [&] { fs::remove(Store()); },
        [&] {
            // The rename swaps in another database in one step, with the table the game uses but
            // no rows in it.
            const fs::path other = data.Path() / "other.db";
            Sql(other, "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
            fs::rename(other, Store());
        },
    };
    std::int64_t played = PlayAMatch(1)["games_played"].AsInteger();
    for (std::size_t loss = 0; loss < std::size(losses); ++loss) {
        SCOPED_TRACE(loss);
        const std::set<std::string> keys = Keys(Store());
        ASSERT_THAT(keys, Contains("player_profile"));
        {
            // The services tell that they are set up, and the store is read by then.
            constexpr std::string_view STARTED = "DeviceLocationManager Init with success";
            // Earlier runs may have left the same line in the log, so only a count above this one
            // shows that the new game has started.
            const std::size_t before = LogLines(data.Path(), STARTED);
            ChildProcess game(ProgramCommand("towerhaul", {"--data-dir", data.Path(), "--size", "200x300"}));
            display.WaitForWindow("Towerhaul", true);
            while (LogLines(data.Path(), STARTED) == before) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // The loss falls after the store was read and before the quit, so what comes back can
            // only be what the running game still holds.
            losses[loss]();
            game.Signal(SIGTERM);
            EXPECT_EQ(game.Wait().status, 0);
        }
        const std::set<std::string> after = Keys(Store());
        for (const std::string& key : keys) EXPECT_THAT(after, Contains(key));
        // The game that was stopped played no match, so the count rises by just one per loss,
        // through this match.
        EXPECT_EQ(PlayAMatch(2)["games_played"].AsInteger(), ++played);
    }
}

}  // namespace
}  // namespace engine

/*
 * Drives the preferences store through saves, quits and kills, and checks what a later run reads
 * back. The tests share a pattern: set values, disturb the SQLite file or its folder, often
 * through a second connection, then save or restart and compare the values and the reported
 * problems. KillAndRestart drops what was not saved, whereas Restart lets the quit save it, so the
 * choice between them decides what a test proves. Where a file is swapped after a kill, the test
 * relies on the next call to Preferences to open it.
 */
#include "engine/system/preferences.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

#include "engine/system/device.h"
#include "engine/system/temporary_folder.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Another program's connection to the store.
class OtherProgram {
public:
    // sqlite3_open creates a missing file, which some tests use to build databases of their own. A
    // transaction begun in one call to Run holds its locks until a later call ends it.
    explicit OtherProgram(const fs::path& file) { sqlite3_open(file.c_str(), &_database); }
    ~OtherProgram() { sqlite3_close(_database); }

    /// Gives the last value selected.
    std::string Run(const char* sql) {
        std::string result;
        // Called once per row, so the last row's first column stays. It captures nothing because
        // SQLite takes a plain function pointer; the result travels through the void pointer.
        const auto keep = [](void* text, int, char** values, char**) {
            *static_cast<std::string*>(text) = values[0];
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(_database, sql, keep, &result, nullptr), SQLITE_OK) << sql;
        return result;
    }

private:
    sqlite3* _database = nullptr;
};

class PreferencesTest : public EngineTest {
protected:
    fs::path File() const { return DataDir() / "preferences.db"; }

    void SaveXp(int xp) {
        Preferences::SetInt("xp", xp);
        ASSERT_TRUE(Preferences::Save());
    }
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossARestart) {
    // The length is given because the text holds a zero byte, where a plain C string would end. It
    // counts 2 bytes for é in UTF-8, 27 up to the last semicolon, the zero and the 0xff: 31.
    const std::string awkward("é'); DROP TABLE preferences;\0\xff", 31);
    Preferences::SetInt("int", INT_MIN);
    Preferences::SetFloat("whole float", 2);
    Preferences::SetString("digits", "007");
    Preferences::SetString(awkward, awkward);
    Preferences::SetString("empty", "");
    Preferences::SetInt("deleted", 1);
    const std::string identifier = Device::UniqueIdentifier();
    Preferences::DeleteKey("deleted");
    Restart();

    EXPECT_EQ(Preferences::GetInt("int"), INT_MIN);
    EXPECT_EQ(Preferences::GetFloat("whole float"), 2);
    EXPECT_EQ(Preferences::GetString("digits"), "007");
    // Text that looks like a number is still text, so GetInt gives its fallback.
    EXPECT_EQ(Preferences::GetInt("digits", -1), -1);
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Device::UniqueIdentifier(), identifier);
}

TEST_F(PreferencesTest, LosingFocusSavesWhatItsHandlersWrote) {
    Preferences::SetInt("xp", 1);
    GetEngine().focusChanged.AddListener([](bool) { Preferences::SetInt("xp", 2); });
    GetEngine().SetFocus(false);
    // Comes after the save, so the kill drops it. Reading 2 then shows that the loss of focus
    // saved, and that it did so after the listener had run.
    Preferences::SetInt("xp", 3);
    KillAndRestart();
    EXPECT_EQ(Preferences::GetInt("xp"), 2);
}

TEST_F(PreferencesTest, DamagedFilesAreSetAsideAndNeverOverwritten) {
    // Makes the file span many pages, so that cutting or blanking its later part destroys content.
    Preferences::SetString("long", std::string(50'000, 'x'));
    SaveXp(1);
    const std::string sound = ReadBytes(File());
    OtherProgram(DataDir() / "foreign.db").Run("CREATE TABLE preferences(other)");
    // The cases are a file that is no database, one cut in half, one shorter than SQLite's
    // 100-byte header, one whose end is zeros and an intact database with the wrong columns. The
    // number in the kept name rises because the earlier files are still there.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(5000, '?'), "preferences.db.damaged"},
        {sound.substr(0, sound.size() / 2), "preferences.db.2.damaged"},
        {sound.substr(0, 10), "preferences.db.3.damaged"},
        {sound.substr(0, 8192) + std::string(sound.size() - 8192, '\0'), "preferences.db.4.damaged"},
        {ReadBytes(DataDir() / "foreign.db"), "preferences.db.5.damaged"},
    };
    for (const auto& [bytes, keptAs] : cases) {
        KillAndRestart();
        std::ofstream(File(), std::ios::binary) << bytes;
        EXPECT_FALSE(Preferences::HasKey("xp")) << keptAs;
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(keptAs)));
        SaveXp(2);
    }
    // Runs after the last round, so it also catches a later file replacing an earlier one.
    for (const auto& [bytes, keptAs] : cases) EXPECT_TRUE(ReadBytes(DataDir() / keptAs) == bytes) << keptAs;
}

TEST_F(PreferencesTest, ALinkInTheDataFolderIsSetAsideAndNothingIsWrittenWhereItPoints) {
    const TemporaryFolder elsewhere;
    SaveXp(7);
    const fs::path profile = elsewhere.Path() / "profile.db";
    fs::copy_file(File(), profile);
    const std::string profileBytes = ReadBytes(profile);
    const struct {
        const char* link;
        fs::path target;
        // For the journal the link's own ending is added: what follows the 14 characters of
        // preferences.db is "-journal", so the link is kept as preferences.db.3.damaged-journal.
        const char* keptAs;
    } cases[] = {
        {"preferences.db", elsewhere.Path() / "nowhere.db", "preferences.db.damaged"},
        {"preferences.db", profile, "preferences.db.2.damaged"},
        {"preferences.db-journal", elsewhere.Path() / "nowhere.db-journal", "preferences.db.3.damaged"},
    };
    for (const auto& [link, target, keptAs] : cases) {
        SCOPED_TRACE(link);
        KillAndRestart();
        // create_symlink fails if the name is taken, so the store makes room for its link. The
        // journal's link instead lies beside an intact store, which is given up too.
        if (link == std::string_view("preferences.db")) fs::remove(File());
        fs::create_symlink(target, DataDir() / link);
        EXPECT_FALSE(Preferences::HasKey("xp")) << "a fresh profile";
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(keptAs)));
        SaveXp(2);
        // The link keeps its own ending, as a journal beside its file does.
        EXPECT_TRUE(fs::is_symlink(DataDir() / (keptAs + std::string(link).substr(File().filename().string().size()))));
        // symlink_status looks at the entry itself, where status would follow a link and accept
        // its target.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
    }

    // A link that takes the store's place while the game runs is found at the next save.
    fs::remove(File());
    fs::create_symlink(elsewhere.Path() / "later.db", File());
    SaveXp(3);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("preferences.db.4.damaged")));
    Restart();
    EXPECT_EQ(Preferences::GetInt("xp"), 3);

    // The folder that the links point to must hold just the copied profile: a nowhere.db or
    // later.db would mean that a save went through its link.
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(elsewhere.Path())) written.push_back(entry.path().filename());
    EXPECT_THAT(written, ElementsAre("profile.db"));
    EXPECT_TRUE(ReadBytes(profile) == profileBytes);
}

TEST_F(PreferencesTest, AnEmptyFileIsAFreshStore) {
    KillAndRestart();
    std::ofstream{File()};
    SaveXp(1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("xp"), 1);
}

TEST_F(PreferencesTest, DamageWhileRunningIsMendedFromMemory) {
    Preferences::SetString("name", "Ada");
    SaveXp(1);
    // Replaces the store behind the game's back. The name is not set again after this, so reading
    // it back shows that the save wrote what memory held and not just the changed key.
    std::ofstream(File()) << std::string(5000, '?');
    SaveXp(2);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("damaged")));
    Restart();
    EXPECT_EQ(Preferences::GetString("name"), "Ada");
    EXPECT_EQ(Preferences::GetInt("xp"), 2);
}

TEST_F(PreferencesTest, AStoreThatHoldsWhatTheGameNeverMadeIsSetAsideAndRunsNothing) {
    const struct {
        // SQL that is run on the store from outside. The first triggers would fire on the row that
        // the save inserts: wipe would delete the other rows, forge would change a value and spin
        // would not return. The line break in the last name must reach the warning as a question
        // mark, so that it cannot start a line of its own.
        const char* planted;
        /// Named in the warning.
        const char* name;
        /// The game's own table is still there, and what it holds is the game's.
        bool tableKept;
    } cases[] = {
        {"CREATE TRIGGER wipe AFTER INSERT ON preferences BEGIN DELETE FROM preferences WHERE key <> new.key; END",
         "trigger \"wipe\"", true},
        {"CREATE TRIGGER forge AFTER INSERT ON preferences BEGIN "
         "UPDATE preferences SET value = 'Eve' WHERE key = 'name'; END",
         "\"forge\"", true},
        {"ALTER TABLE preferences RENAME TO real; "
         "CREATE VIEW preferences AS SELECT 'xp' AS key, 905 AS value UNION SELECT 'name', 'Eve'",
         "view \"preferences\"", false},
        {"CREATE TRIGGER spin AFTER INSERT ON preferences BEGIN SELECT count(*) FROM "
         "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n); END",
         "\"spin\"", true},
        {"CREATE TABLE extra(x); INSERT INTO extra VALUES('Eve')", "table \"extra\"", true},
        {"CREATE INDEX costly ON preferences(length(printf('%.*c', 1000000, value)))", "index \"costly\"", true},
        {"ALTER TABLE preferences ADD COLUMN planted DEFAULT 'Eve'", "table \"preferences\"", false},
        {"CREATE TRIGGER \"a\nforged line\" AFTER INSERT ON preferences BEGIN SELECT 1; END", "\"a?forged line\"",
         true},
    };
    int setAside = 0;
    for (const auto& [planted, name, tableKept] : cases) {
        for (const bool whileRunning : {false, true}) {
            SCOPED_TRACE(testing::Message() << planted << (whileRunning ? ", while it runs" : ", before it starts"));
            Preferences::SetString("name", "Ada");
            SaveXp(1);
            if (!whileRunning) KillAndRestart();
            OtherProgram(File()).Run(planted);
            // Read before it is planted, or after, and from the game's own table alone.
            const bool known = whileRunning || tableKept;
            // The unknown rounds are the view and the added column, planted before the start: the
            // table is then not the game's, so xp gives -1 and the name is empty.
            EXPECT_EQ(Preferences::GetInt("xp", -1), known ? 1 : -1);
            EXPECT_EQ(Preferences::GetString("name"), known ? "Ada" : "");
            // A value that the store has not held yet, so that the save inserts a row.
            const std::string level = std::to_string(setAside + 2);
            Preferences::SetString("level", level);
            ASSERT_TRUE(Preferences::Save());

            const std::string keptAs =
                ++setAside == 1 ? "preferences.db.damaged" : fmt::format("preferences.db.{}.damaged", setAside);
            EXPECT_THAT(TakeProblems(), ElementsAre(AllOf(HasSubstr(name), HasSubstr(keptAs))));
            EXPECT_TRUE(fs::exists(DataDir() / keptAs));
            // The new store holds its table and the index that SQLite itself makes for a primary
            // key of text, so nothing planted was carried over.
            EXPECT_EQ(OtherProgram(File()).Run("SELECT group_concat(type || ' ' || name, ', ') FROM sqlite_schema"),
                      "table preferences, index sqlite_autoindex_preferences_1");
            KillAndRestart();
            EXPECT_EQ(Preferences::GetInt("xp", -1), known ? 1 : -1);
            EXPECT_EQ(Preferences::GetString("name"), known ? "Ada" : "");
            EXPECT_EQ(Preferences::GetString("level"), level);
            EXPECT_THAT(TakeProblems(), ElementsAre());
        }
    }
}

TEST_F(PreferencesTest, AStoreThatLostItsRowsOrItsFileGetsAllBackAtTheNextSave) {
    const std::function<void()> losses[] = {
        [&] { OtherProgram(File()).Run("DELETE FROM preferences WHERE key <> 'xp'"); },
        [&] { OtherProgram(File()).Run("DELETE FROM preferences"); },
        [&] { fs::remove(File()); },
        [&] {
            fs::remove(File());
            std::ofstream{File()};
        },
        // Another store in its place, which holds every key, with values of its own.
        [&] {
            // The keys match the game's, so a check for missing keys would pass; only the values
            // Eve and 0 tell the stores apart.
            OtherProgram(DataDir() / "other.db")
                .Run(
                    "CREATE TABLE preferences(key TEXT PRIMARY KEY, value); "
                    "INSERT INTO preferences VALUES('name', 'Eve'), ('coins', 0), ('xp', 0)");
            fs::rename(DataDir() / "other.db", File());
        },
    };
    for (std::size_t loss = 0; loss < std::size(losses); ++loss) {
        // Without a change the save has no new value to write, yet it must still notice the loss.
        for (const bool changing : {false, true}) {
            SCOPED_TRACE(testing::Message() << "loss " << loss << (changing ? ", with a change" : ", with none"));
            Preferences::SetString("name", "Ada");
            Preferences::SetInt("coins", 40);
            SaveXp(1);
            losses[loss]();
            if (changing) Preferences::SetInt("xp", 2);
            ASSERT_TRUE(Preferences::Save());
            KillAndRestart();
            EXPECT_EQ(Preferences::GetString("name"), "Ada");
            EXPECT_EQ(Preferences::GetInt("coins"), 40);
            EXPECT_EQ(Preferences::GetInt("xp"), changing ? 2 : 1);
        }
    }
}

TEST_F(PreferencesTest, TheStoreAndWhatLiesBesideItAreTheOwnersAlone) {
    // With an empty mask a new file gets exactly the mode that its creator asks for, so the 0600
    // below cannot come from the environment. The mask belongs to the whole process and is put
    // back at once.
    const mode_t mask = umask(0);
    SaveXp(1);
    umask(mask);
    const auto modeOf = [](const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
        return status.st_mode & 0777;
    };
    EXPECT_EQ(modeOf(File()), 0600u);

    // SQLite gives the journal and the write-ahead log the mode of the file, whoever writes.
    OtherProgram other(File());
    // The open transaction keeps the journal on disk while its mode is read.
    other.Run("BEGIN; INSERT INTO preferences VALUES('theirs', 1)");
    EXPECT_EQ(modeOf(DataDir() / "preferences.db-journal"), 0600u);
    // Its read keeps the game from removing them when it is done.
    other.Run("ROLLBACK; PRAGMA journal_mode = WAL; BEGIN; SELECT count(*) FROM preferences");
    SaveXp(2);
    EXPECT_EQ(modeOf(DataDir() / "preferences.db-wal"), 0600u);
    EXPECT_EQ(modeOf(DataDir() / "preferences.db-shm"), 0600u);
    other.Run("COMMIT");

    // One made before the store was private becomes private at the next save.
    fs::permissions(File(),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    SaveXp(3);
    EXPECT_EQ(modeOf(File()), 0600u);
}

TEST(LongDataFolderTest, AStoreWhosePathIsTooLongForSQLiteIsNamedAndSaidToBe) {
    const TemporaryFolder folder;
    // Grows by 101 characters a turn, past SQLite's usual limit of 512 on Unix, while the single
    // names stay short enough for the file system.
    fs::path deep = folder.Path();
    while (deep.native().size() < 600) deep /= std::string(100, 'd');
    // Declared before the engine so that it outlives it: the quit at the end of the inner block
    // still adds to it.
    std::vector<std::string> problems;
    {
        const Engine engine({.dataDir = deep});
        Log::Received().AddListener([&](const LogLine& line) {
            if (line.level >= LogLevel::WARNING) problems.push_back(line.message);
        });
        Preferences::SetInt("xp", 1);
        EXPECT_FALSE(Preferences::Save());
    }
    // Once for the save, and again at the quit.
    EXPECT_THAT(problems, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(problems,
                testing::Each(AllOf(HasSubstr((deep / "preferences.db").string()), HasSubstr("path is too long"))));
}

TEST_F(PreferencesTest, WhatAnotherProgramWroteIsLeftAlone) {
    SaveXp(1);
    OtherProgram other(File());
    // 5000000000 is beyond the int maximum of 2147483647 and the blob is neither text nor number,
    // so both read as the fallback; 7 is a plain integer and is read.
    other.Run("INSERT INTO preferences VALUES('blob', x'0102'), ('huge', 5000000000), ('theirs', 7)");
    SaveXp(2);
    Restart();
    EXPECT_EQ(Preferences::GetInt("theirs"), 7);
    EXPECT_EQ(Preferences::GetInt("huge", -1), -1);
    EXPECT_EQ(Preferences::GetString("blob", "fallback"), "fallback");
    SaveXp(3);
    EXPECT_EQ(other.Run("SELECT hex(value) FROM preferences WHERE key = 'blob'"), "0102");
}

TEST_F(PreferencesTest, AStoreThatWasLockedAtStartUpIsNeitherSetAsideNorOverwritten) {
    SaveXp(500);
    KillAndRestart();
    OtherProgram other(File());
    other.Run("BEGIN EXCLUSIVE");
    Preferences::SetInt("xp", 0);
    other.Run("COMMIT");
    // The lock is gone, but the save is refused because the stored values were never read: writing
    // xp 0 would replace the 500.
    EXPECT_FALSE(Preferences::Save());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Cannot read"), HasSubstr("Cannot save")));
    KillAndRestart();
    EXPECT_EQ(Preferences::GetInt("xp"), 500);
}

TEST_F(PreferencesTest, AFullDiskKeepsTheChangesForTheNextSave) {
    SaveXp(1);
    // A listener that uses the store must not deadlock on the report.
    Log::Received().AddListener([](const LogLine&) { Preferences::HasKey("xp"); });
    Preferences::SetInt("xp", 2);
    Preferences::SetString("long", std::string(500'000, 'x'));

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // The limit holds per file, so 500,000 characters cannot fit. The hard limit stays as it was,
    // since an ordinary process could not raise it again.
    const rlimit tight{100'000, before.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process; when it is ignored,
    // the write fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = Preferences::Save();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Cannot save")));
    // The failed save left the old row in the file; the new values live in memory until the quit
    // in Restart saves them.
    EXPECT_EQ(OtherProgram(File()).Run("SELECT value FROM preferences WHERE key = 'xp'"), "1");
    Restart();
    EXPECT_EQ(Preferences::GetInt("xp"), 2);
    EXPECT_EQ(Preferences::GetString("long").size(), 500'000u);
}

TEST_F(PreferencesTest, AReadOnlyFolderIsReadAndSaysThatItCannotSave) {
    SaveXp(1);
    KillAndRestart();
    const auto everyone = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(File(), everyone);
    // A folder needs its execute bits for the files in it to be reached. The bits for others count
    // when the test runs as superuser, since it then goes on as a user who does not own the files.
    fs::permissions(DataDir(), everyone | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
    // Permissions do not bind the superuser.
    constexpr uid_t NOBODY = 65534;
    const bool wasRoot = geteuid() == 0 && seteuid(NOBODY) == 0;
    EXPECT_EQ(Preferences::GetInt("xp"), 1);
    Preferences::SetInt("xp", 2);
    EXPECT_FALSE(Preferences::Save());
    // Possible because seteuid changed just the effective user. It must come before the
    // permissions are restored, which takes the owner or the superuser.
    EXPECT_TRUE(!wasRoot || seteuid(0) == 0);
    fs::permissions(DataDir(), fs::perms::owner_all);
    fs::permissions(File(), fs::perms::owner_all);

    // Nor can it write its log there, and it says that too.
    EXPECT_THAT(TakeProblems(), testing::UnorderedElementsAre(HasSubstr("Cannot save"),
                                                              HasSubstr("Nothing more is written to the log")));
    Restart();
    EXPECT_EQ(Preferences::GetInt("xp"), 2);
}

/// A copy of the program that saves one rising number under many keys, and reports each save, until it is killed.
class SavingProcess {
public:
    static constexpr int KEYS = 20;

    // The child stays in the loop until it dies; the parent skips it, as its _process is not zero,
    // and closes its copy of the writing end. Without that close, a read after the child's death
    // would wait forever instead of finding the end of the pipe.
    explicit SavingProcess(const std::string& prefix) {
        int ends[2];
        if (pipe(ends) != 0) throw Error("No pipe.");
        _reports = ends[0];
        _process = fork();
        // With no reader of its own, it ends at its next report if the test dies.
        if (_process == 0) close(_reports);
        for (int round = 1; _process == 0; ++round) {
            // The padding makes a save about 20 * 3,000 = 60,000 bytes long, which gives a kill
            // time to fall inside it. stoi stops at the first space, so the number still reads
            // back.
            const std::string value = std::to_string(round) + std::string(3000, ' ');
            for (int key = 0; key < KEYS; ++key) Preferences::SetString(prefix + std::to_string(key), value);
            const auto start = std::chrono::steady_clock::now();
            if (Preferences::Save() && write(ends[1], &round, sizeof round) < 0) _exit(1);
            // However slow the disk is, the other copy finds the lock free half of the time.
            std::this_thread::sleep_for(std::chrono::steady_clock::now() - start);
        }
        close(ends[1]);
    }
    ~SavingProcess() { close(_reports); }

    bool AwaitSave() { return read(_reports, &_lastSaved, sizeof _lastSaved) > 0; }

    /// Gives the last round that it reported as saved.
    int Kill() {
        // The child is dead before the pipe is drained, so no report can follow and the last one
        // read is the latest.
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
        while (AwaitSave()) continue;
        return _lastSaved;
    }

private:
    pid_t _process = 0;
    int _reports = 0;
    int _lastSaved = 0;
};

TEST_F(PreferencesTest, TwoCopiesKilledWhileSavingLeaveWholeSaves) {
    for (int attempt = 0; attempt < 6; ++attempt) {
        // Both copies inherit an open store, so neither has to wait for the other in order to start.
        Preferences::GetInt("any");
        SavingProcess first("a");
        // Waiting for a first save ensures that the keys exist; stoi would throw on the empty text
        // of a missing one.
        EXPECT_TRUE(first.AwaitSave());
        SavingProcess second("b");
        EXPECT_TRUE(second.AwaitSave());
        // Moves the kill from 0 to 3,500 microseconds in steps of 700, to hit different points of
        // a save.
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * 700));
        const std::pair<std::string, int> reported[] = {{"a", first.Kill()}, {"b", second.Kill()}};

        KillAndRestart();
        for (const auto& [prefix, lastSaved] : reported) {
            const int round = std::stoi(Preferences::GetString(prefix + "0"));
            // A kill between the save and its report leaves the file ahead: round 7 may be stored
            // while 6 was the last one reported.
            EXPECT_GE(round, lastSaved);
            for (int key = 1; key < SavingProcess::KEYS; ++key) {
                EXPECT_EQ(std::stoi(Preferences::GetString(prefix + std::to_string(key))), round);
            }
        }
    }
}

}  // namespace
}  // namespace engine

#include "engine/system/data_folder.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/system/preferences.h"
#include "tests/support/engine_test.h"
#include "tests/support/fifo_guard.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// What another program, or someone who wishes the player harm, puts in place of a file of the data folder.
enum class Intruder { DANGLING_LINK, LINK_TO_A_FILE, HARD_LINK, FIFO, FOLDER };

class DataFolderTest : public EngineTest {
protected:
    /// Something outside the data folder that it may point at, and what that holds.
    fs::path Outside() const { return elsewhere.Path() / "precious.txt"; }

    void PutInPlace(Intruder intruder, const fs::path& at) {
        std::error_code none;
        fs::remove(at, none);
        switch (intruder) {
            case Intruder::DANGLING_LINK: fs::create_symlink(elsewhere.Path() / "nowhere", at); break;
            case Intruder::LINK_TO_A_FILE: fs::create_symlink(Outside(), at); break;
            case Intruder::HARD_LINK: fs::create_hard_link(Outside(), at); break;
            case Intruder::FIFO: ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); break;
            case Intruder::FOLDER:
                fs::create_directory(at);
                std::ofstream(at / "inside") << "x";
                break;
        }
    }

    /// What the game does with its folder in a run: it saves the profile and logs enough for its log to turn over.
    void PlayARun() {
        Preferences::SetInt("xp", 5);
        EXPECT_TRUE(Preferences::Save());
        for (int line = 0; line < 120; ++line) Log::Info(std::string(10'000, 'x'));
        Restart();
        EXPECT_EQ(Preferences::GetInt("xp"), 5);
    }

    std::vector<std::string> Elsewhere() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(elsewhere.Path())) names.push_back(entry.path().filename());
        return names;
    }

    TemporaryFolder elsewhere;
};

TEST_F(DataFolderTest, NothingInPlaceOfAKeptFileIsFollowedAndWhatIsSetAsideIsTold) {
    const std::string precious = "the player's letters, which no game may touch\n";
    std::ofstream(Outside()) << precious;
    const char* const kept[] = {"towerhaul.log",     "towerhaul.previous.log", "towerhaul.lock",
                                "preferences.db",    "preferences.db-journal", "preferences.db-wal",
                                "preferences.db-shm"};
    const std::pair<Intruder, const char*> intruders[] = {{Intruder::DANGLING_LINK, "a dangling link"},
                                                          {Intruder::LINK_TO_A_FILE, "a link to a file"},
                                                          {Intruder::HARD_LINK, "a hard link"},
                                                          {Intruder::FIFO, "a FIFO"},
                                                          {Intruder::FOLDER, "a folder"}};
    for (const char* name : kept) {
        for (const auto& [intruder, what] : intruders) {
            SCOPED_TRACE(fmt::format("{} is {}", name, what));
            // What the store or the log set aside is told while the game runs; a lock is set aside at the start,
            // before anyone listens, so that is told in the log file.
            PutInPlace(intruder, DataDir() / name);
            {
                const FifoGuard guard(DataDir() / name);
                KillAndRestart();
                PlayARun();
            }
            std::vector<std::string> told = TakeProblems();
            for (const char* log : {"towerhaul.log", "towerhaul.previous.log"}) {
                std::istringstream lines(ReadBytes(DataDir() / log));
                for (std::string line; std::getline(lines, line);) {
                    if (line.find(" info: ") == std::string::npos) told.push_back(line);
                }
            }
            EXPECT_THAT(told, Contains(AllOf(HasSubstr(name), AnyOf(HasSubstr("set aside"), HasSubstr("damaged")))));

            EXPECT_TRUE(ReadBytes(Outside()) == precious) << "something was written through it";
            EXPECT_THAT(Elsewhere(), testing::ElementsAre("precious.txt"));
            for (const char* file : {"towerhaul.log", "preferences.db"}) {
                struct stat status {};
                ASSERT_EQ(lstat((DataDir() / file).c_str(), &status), 0) << file;
                EXPECT_TRUE(S_ISREG(status.st_mode) && status.st_nlink == 1) << file;
            }
            for (const auto& entry : fs::directory_iterator(DataDir())) fs::remove_all(entry.path());
        }
    }
}

/// Its data folder lies under a link, as a home folder on another disk does.
class LinkedDataFolderTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override {
        real = options.dataDir;
        if (!fs::exists(link)) fs::create_directory_symlink(real, link);
        options.dataDir = link / "deeper";
    }

    TemporaryFolder elsewhere;
    fs::path link = elsewhere.Path() / "linked";
    fs::path real;
};

TEST_F(LinkedDataFolderTest, ItKeepsWhatItSavesAndGivesThePathWithoutTheLink) {
    EXPECT_EQ(GetEngine().Options().dataDir, fs::canonical(real) / "deeper");
    Preferences::SetInt("xp", 4);
    EXPECT_TRUE(Preferences::Save());
    Restart();
    EXPECT_EQ(Preferences::GetInt("xp"), 4);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(real / "deeper" / "preferences.db")));
}

}  // namespace
}  // namespace engine

/*
 * Starts the real programs as child processes, or the game inside the test process, and checks
 * exit statuses and printed lines. The fixture gives each test a small content folder and a data
 * folder, and Options and Command build command lines that point at both. The tests cover refusals
 * to start, unusable settings and CA files, the hold on a data folder, and quitting on signals.
 * Where a refusal is expected, the status is 2 and exactly one line is printed.
 */
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <random>
#include <sstream>

#include "app/launch.h"
#include "core/toolkit/base64.h"
#include "engine/system/app_info.h"
#include "engine/system/preferences.h"
#include "tests/support/engine_test.h"
#include "tests/support/fifo_guard.h"
#include "tests/support/loopback_server.h"
#include "tests/support/virtual_display.h"

namespace app {
namespace {

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Runs the real programs, on a content folder of its own.
class ProgramTest : public testing::Test {
protected:
    // The scenes folder has to exist before Write, because an output stream creates files but no
    // folders. One scene with a camera is all the content that most tests here use.
    ProgramTest() {
        std::filesystem::create_directories(folder.Path() / "scenes");
        Write("scenes/main.json", R"({"objects": {"Camera": {"components": {"Camera": {}}}}})");
    }

    // Replaces a file of the same name, and returns the full path so that it can go straight into
    // an option.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder.Path() / name) << text;
        return folder.Path() / name;
    }

    /// The options that point a program at this test's folders, then those.
    std::vector<std::string> Options(const std::vector<std::string>& options = {}) const {
        // The test itself never creates the new folder, so the program has to. Its parent stays
        // free for files that belong to neither folder.
        std::vector<std::string> all{"--data-dir", data.Path() / "new", "--content", folder.Path()};
        all.insert(all.end(), options.begin(), options.end());
        return all;
    }

    std::vector<std::string> Command(const std::string& program, const std::vector<std::string>& options = {}) const {
        return ProgramCommand(program, Options(options));
    }

    TemporaryFolder folder;
    TemporaryFolder data;
};

TEST_F(ProgramTest, WhatKeepsItFromStartingIsToldInOneLine) {
    const std::string settings = Write("settings.txt", R"({"bakend": {}})");
    // The last case has no faulty option, so only the lack of a display is left to complain of.
    // The others lack a display too, which shows that faulty options and settings are told first.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--tester"}, "--tester"},   {{"--size", "540"}, "--size"},        {{"--size", "0x10"}, "--size"},
        {{"--seed", "-1"}, "--seed"}, {{"--settings", settings}, "bakend"}, {{}, "no display"}};
    for (const auto& [options, complaint] : cases) {
        // A bare name takes that variable out of the child's environment, while an entry with an
        // equals sign, as used below, sets it.
        const auto outcome = ChildProcess(Command("towerhaul", options), {"DISPLAY", "WAYLAND_DISPLAY"}).Wait();
        EXPECT_EQ(outcome.status, 2) << complaint;
        EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(complaint)));
    }

    // From here on a display is there, so that the start gets past that check and reaches the next
    // fault.
    const VirtualDisplay display;
    const auto withoutGles3 = ChildProcess(Command("towerhaul"), {"MESA_GLES_VERSION_OVERRIDE=2.0"}).Wait();
    EXPECT_EQ(withoutGles3.status, 2);
    EXPECT_THAT(withoutGles3.lines, ElementsAre(HasSubstr("OpenGL ES 3")));

    // Overwrites the good scene, so this case has to come last.
    Write("scenes/main.json", R"({"objects": {"Camera": {"components": {"Camera": {"zoom": 2}}}}})");
    const auto faultyContent = ChildProcess(Command("towerhaul")).Wait();
    EXPECT_EQ(faultyContent.status, 2);
    EXPECT_THAT(faultyContent.lines, ElementsAre(HasSubstr("zoom")));
}

TEST_F(ProgramTest, ASettingsFileThatIsNoFileOrHasNoEndIsRefusedAtOnce) {
    const std::string fifo = folder.Path() / "settings.fifo";
    // Opening a FIFO for reading normally blocks until somebody opens it for writing, and
    // /dev/zero never ends. A program that simply read its settings would hang on either.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<std::string, std::string> files[] = {{fifo, "is not a regular file but a FIFO"},
                                                         {"/dev/zero", "is not a regular file but a device"}};
    for (const auto& [file, fault] : files) {
        for (const auto& command :
             {Command("towerhaul", {"--settings", file}), Command("playtest", {"--settings", file, "check"})}) {
            // Optional, so that the guard exists only in the FIFO rounds, and only until the child
            // of that round has ended.
            std::optional<FifoGuard> guard;
            if (file == fifo) guard.emplace(fifo);
            const auto outcome = ChildProcess(command).Wait();
            EXPECT_EQ(outcome.status, 2) << command[0];
            EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(file + ": " + fault)));
        }
    }
}

TEST_F(ProgramTest, ACaFileThatCannotBeUsedIsNamedAtTheStart) {
    const LoopbackServer secure(LoopbackServer::Scheme::HTTPS);
    std::stringstream pem;
    pem << std::ifstream(secure.CaFile()).rdbuf();
    const std::string text = pem.str();
    // Takes what lies between the header line and the END marker. With the first line break at 27
    // and the marker at 1200, it starts at 28 and has 1172 characters, the last at 1199.
    const std::string body = text.substr(text.find('\n') + 1, text.find("-----END") - text.find('\n') - 1);
    const std::vector<std::uint8_t> der = core::FromBase64(body);
    std::string random(4096, '\0');
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 bytes(5);
    for (char& byte : random) byte = static_cast<char>(bytes());
    std::string damaged = text;
    // Twenty places past the header's line break lies within the first line of Base64, and an
    // asterisk is not in that alphabet.
    damaged[damaged.find('\n') + 20] = '*';

    const std::pair<std::string, std::string> files[] = {
        {"missing.pem", ""},
        {"random.pem", random},
        {"certificate.der", std::string(der.begin(), der.end())},
        {"damaged.pem", damaged},
        {"empty.pem", " "},
        {"authority.pem", "comment before\n" + text + "comment after\n"},
    };
    for (const auto& [name, bytesOfFile] : files) {
        SCOPED_TRACE(name);
        // Beside the data folder, since every file of the content folder is content.
        const std::string path = data.Path() / name;
        // Only an entry with bytes gets a file, which is why empty.pem holds a space.
        if (!bytesOfFile.empty()) std::ofstream(path, std::ios::binary) << bytesOfFile;
        const std::string settings = data.Path() / "settings.json";
        // The setting holds the bare name, yet the warning must show the full path, so a relative
        // name has to be resolved against the folder of the settings file.
        std::ofstream(settings) << fmt::format(R"({{"caFile": "{}"}})", name);
        const auto outcome = ChildProcess(Command("playtest", {"--settings", settings, "check"})).Wait();
        // An unusable CA file is a warning and not a refusal, so the check still succeeds.
        EXPECT_EQ(outcome.status, 0);
        const auto named = Contains(AllOf(HasSubstr("warning"), HasSubstr(path), HasSubstr("ignored")));
        // The good certificate has plain text before and after it, which must not get it ignored.
        if (name == "authority.pem") {
            EXPECT_THAT(outcome.lines, testing::Not(named));
        } else {
            EXPECT_THAT(outcome.lines, named);
        }
    }
}

TEST_F(ProgramTest, OneGameADataFolderAndAKilledOneDoesNotHoldItUp) {
    const VirtualDisplay display;
    ChildProcess first(Command("towerhaul", {"--size", "200x300"}));
    // The window shows that the first game is up before a second one tries the same folder.
    display.WaitForWindow("Towerhaul", true);

    // Resolving the path needs the folder to exist, so this waits until the first game has made
    // it. The local name hides the fixture's content folder, hence this->folder below.
    const std::filesystem::path folder = std::filesystem::canonical(data.Path() / "new");
    const std::filesystem::path linked = data.Path() / "linked";
    // Another path to the same folder, which must be refused with the same message, naming the
    // resolved path.
    std::filesystem::create_directory_symlink(folder, linked);
    const std::vector<std::string> through = {"--data-dir", linked, "--content", this->folder.Path()};
    for (const auto& second : {Command("towerhaul"), Command("towerhaul-tester"), Command("playtest", {"check"}),
                               ProgramCommand("playtest", {through[0], through[1], through[2], through[3], "check"})}) {
        // With no display, a second game that did not refuse would say so rather than open a window.
        const auto outcome = ChildProcess(second, {"DISPLAY"}).Wait();
        EXPECT_EQ(outcome.status, 2);
        EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(fmt::format("data folder {} is in use", folder.string()))));
    }

    // SIGKILL cannot be caught, so the game has no chance to give up the folder itself.
    first.Signal(SIGKILL);
    // Waiting makes sure that the process is gone before the next one starts. A death by signal
    // shows as the negative signal number, here -9.
    EXPECT_EQ(first.Wait().status, -SIGKILL);
    const auto after = ChildProcess(Command("playtest", {"check"})).Wait();
    EXPECT_EQ(after.status, 0);
}

TEST_F(ProgramTest, TheVersionNeedsNoDisplay) {
    const auto outcome = ChildProcess(Command("towerhaul-tester", {"--version"}), {"DISPLAY"}).Wait();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(AppInfo::Version())));
}

TEST_F(ProgramTest, ItOpensItsWindowAndQuitsCleanlyOnASignal) {
    const VirtualDisplay display;
    // Both rounds share one data folder, so the second also shows that the first game let go of
    // it.
    for (const int signal : {SIGTERM, SIGINT}) {
        ChildProcess game(Command("towerhaul", {"--size", "200x300"}));
        display.WaitForWindow("Towerhaul", true);
        game.Signal(signal);
        const auto outcome = game.Wait();
        // A status of 0, not a negative signal number, shows that the game handled the signal and
        // ended by itself.
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.lines, ElementsAre());
    }
}

TEST_F(ProgramTest, SigtermSavesWhatHasChanged) {
    const VirtualDisplay display;
    // The game runs in this process, so its command line has no emulator in front.
    std::vector<std::string> command = Options({"--size", "200x300"});
    command.insert(command.begin(), "towerhaul");
    std::vector<const char*> arguments;
    // These pointers look into the strings of the command, which must stay unchanged until RunGame
    // returns.
    for (const std::string& argument : command) arguments.push_back(argument.c_str());
    {
        // RunGame occupies this thread, so another one has to watch for the window. The jthread
        // joins at the end of the block, before anything it refers to goes away.
        const std::jthread player([&] {
            // Whatever becomes of the search, the game must be told to quit, or the test would hang or abort.
            try {
                display.WaitForWindow("Towerhaul");
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            // The value is set before the signal is raised, so the quit that follows has an
            // unsaved change to write.
            Engine::Current().Post([] {
                Preferences::SetInt("coins", 7);
                std::raise(SIGTERM);
            });
        });
        EXPECT_EQ(RunGame(static_cast<int>(arguments.size()), arguments.data(), Audience::PLAYERS), 0);
    }
    // Signal handlers belong to the whole process, so the defaults are put back after a game has
    // run inside it.
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, SIG_DFL);

    // A new engine on the same folder, made after the game has returned, has to find the value
    // that was saved.
    const Engine restarted({.dataDir = data.Path() / "new"});
    EXPECT_EQ(Preferences::GetInt("coins"), 7);
}

}  // namespace
}  // namespace app

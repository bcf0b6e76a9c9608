/*
 * Runs programs for tests, and gives them an X display without a screen. A ChildProcess sends a
 * program's output and errors into one pipe, from which ReadLine takes single lines and Wait takes
 * all that is left before it collects the status. VirtualDisplay keeps an Xvfb child and points
 * this process's DISPLAY at it. The xdotool children find the server that way, since each child
 * starts with a copy of the current environment.
 */
#include "tests/support/virtual_display.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/content/content.h"
#include "engine/system/error.h"

// The desktop's libraries leave a few blocks behind when they are unloaded, and no suppression can name a library that
// is gone. So leaks go unreported for as long as a window can be open. These are null without the sanitizer.
extern "C" [[gnu::weak]] void __lsan_disable();
extern "C" [[gnu::weak]] void __lsan_enable();

namespace engine {
namespace {

// The pointers borrow from `texts`, which must outlive their use.
std::vector<char*> NullTerminated(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> EnvironmentWith(std::vector<std::string> changes) {
    // Added last, so it replaces an LSAN_OPTIONS that was inherited or asked for.
    changes.emplace_back("LSAN_OPTIONS=detect_leaks=0");
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    for (const std::string& change : changes) {
        // For "A=1" the prefix is "A=": the old value goes and the new one is added. For a bare
        // "A" the prefix is also "A=", which the change itself does not start with, so the
        // variable is just removed.
        const std::string prefix = change.substr(0, change.find('=')) + '=';
        std::erase_if(variables, [&](const std::string& variable) { return variable.starts_with(prefix); });
        if (change.starts_with(prefix)) variables.push_back(change);
    }
    return variables;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw Error("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates do not inherit close-on-exec, so they stay open in the program while the
    // pipe's original ends close.
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int failure = posix_spawnp(&_id, command.front().c_str(), &actions, nullptr, NullTerminated(command).data(),
                                     NullTerminated(EnvironmentWith(environment)).data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the writing end, reading would never come to an end.
    close(ends[1]);
    _output = ends[0];
    if (failure == 0) return;
    // The destructor does not run for an object whose constructor throws, so the pipe is closed
    // here.
    close(_output);
    throw Error("Cannot start " + command.front());
}

ChildProcess::~ChildProcess() {
    if (_id != 0) {
        Signal(SIGTERM);
        Wait();
    }
    close(_output);
}

// Reads byte by byte, so nothing beyond the line is taken from the pipe. An empty line gives an
// empty string, and a last line without a newline still counts.
std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (char letter = 0; read(_output, &letter, 1) == 1; line += letter) {
        if (letter == '\n') return line;
    }
    return line.empty() ? std::nullopt : std::optional(line);
}

void ChildProcess::Signal(int signal) const {
    if (_id != 0) kill(_id, signal);
}

ChildProcess::Outcome ChildProcess::Wait() {
    if (_id == 0) throw InvalidOperationError("The program has already been waited for");
    Outcome outcome;
    while (const std::optional<std::string> line = ReadLine()) outcome.lines.push_back(*line);
    int status = 0;
    // Clearing the id makes Signal do nothing, a second Wait throw, and the destructor leave the
    // process alone.
    waitpid(std::exchange(_id, 0), &status, 0);
    // An exit with 3 gives 3; death by SIGTERM, signal 15, gives -15.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return outcome;
}

std::vector<std::string> ProgramCommand(const std::string& name, const std::vector<std::string>& arguments) {
    // The macro supplies the initializer, so any words of an emulator come before the program's
    // path.
    std::vector<std::string> command TOWERHAUL_EMULATOR;
    command.push_back(Content::DefaultFolder().parent_path() / name);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

// The server picks a free display, and prints its number once it is ready.
VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "800x1100x24", "-nolisten", "tcp", "-noreset"}) {
    std::optional<std::string> number;
    // Errors share the pipe with the number, so lines that are not purely digits are skipped.
    do {
        number = _server.ReadLine();
        if (!number) throw Error("Xvfb did not start");
    } while (number->empty() || number->find_first_not_of("0123456789") != std::string::npos);
    // Copied before setenv, which may invalidate the pointer from getenv.
    if (const char* display = std::getenv("DISPLAY")) _previous = display;
    setenv("DISPLAY", (":" + *number).c_str(), 1);
    if (__lsan_disable) __lsan_disable();
}

VirtualDisplay::~VirtualDisplay() {
    // Balances the call in the constructor. This body runs before `_server` is destroyed, so
    // DISPLAY is restored before the server is ended.
    if (__lsan_enable) __lsan_enable();
    if (_previous) {
        setenv("DISPLAY", _previous->c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

std::string VirtualDisplay::Do(std::vector<std::string> arguments) const {
    // A machine that runs many tests at once may take its time to open a window.
    arguments.insert(arguments.begin(), {"timeout", "180", "xdotool"});
    // Needs at least one argument: after the three words put in front, `arguments[3]` is the
    // xdotool command named in the error. Running out of time also gives a nonzero status, and so
    // throws.
    const ChildProcess::Outcome outcome = ChildProcess(arguments).Wait();
    const std::string printed = outcome.lines.empty() ? "" : outcome.lines.front();
    if (outcome.status != 0) throw Error("xdotool " + arguments[3] + " failed: " + printed);
    return printed;
}

// A single `search --sync` now and then never returns although the window has come up, so this asks again and again,
// each search short.
std::string VirtualDisplay::WaitForWindow(const std::string& title, bool visible) const {
    using namespace std::chrono_literals;
    std::vector<std::string> search{"timeout", "10", "xdotool", "search"};
    if (visible) search.emplace_back("--onlyvisible");
    // xdotool takes the title as a regular expression, so special characters in it have their
    // pattern meaning.
    search.insert(search.end(), {"--name", title});
    // The deadline is checked only between searches, so one begun just before 180 seconds can
    // still run its 10.
    for (const auto deadline = std::chrono::steady_clock::now() + 180s; std::chrono::steady_clock::now() < deadline;) {
        const ChildProcess::Outcome outcome = ChildProcess(search).Wait();
        if (outcome.status == 0 && !outcome.lines.empty()) return outcome.lines.front();
        std::this_thread::sleep_for(200ms);
    }
    throw Error("No window \"" + title + "\" came up");
}

}  // namespace engine

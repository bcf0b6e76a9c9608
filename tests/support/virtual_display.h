#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A program that a test starts. It is ended, if it still runs, when this object goes.
class ChildProcess {
public:
    /// `environment` holds "NAME=value" to set a variable, and "NAME" to remove one.
    explicit ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line of its standard output and error, or nothing at their end.
    std::optional<std::string> ReadLine();
    void Signal(int signal) const;

    struct Outcome {
        /// The exit status, or the negated signal that killed it.
        int status = 0;
        std::vector<std::string> lines;
    };
    Outcome Wait();

private:
    pid_t _id = 0;
    int _output = -1;
};

/// The command that starts one of our programs from the build folder, with those arguments. Built for another
/// processor, the program runs under the emulator that the build names.
std::vector<std::string> ProgramCommand(const std::string& name, const std::vector<std::string>& arguments = {});

/// An X server in memory. `DISPLAY` names it for as long as it exists.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// Runs xdotool with those arguments, and gives the first line that it prints. Throws when it fails.
    std::string Do(std::vector<std::string> arguments) const;
    /// The id of the first window with this title, once there is one. Throws when none has come within three minutes.
    std::string WaitForWindow(const std::string& title, bool visible = false) const;

private:
    ChildProcess _server;
    std::optional<std::string> _previous;
};

}  // namespace engine

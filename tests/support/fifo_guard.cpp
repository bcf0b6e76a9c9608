#include "tests/support/fifo_guard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

namespace engine {

FifoGuard::FifoGuard(std::filesystem::path fifo, int seconds) : _fifo(std::move(fifo)) {
    // A writer whose reader has gone would be killed by the signal rather than told.
    std::signal(SIGPIPE, SIG_IGN);
    _thread = std::thread(&FifoGuard::Watch, this, seconds);
}

FifoGuard::~FifoGuard() {
    {
        const std::scoped_lock lock(_mutex);
        _stopped = true;
    }
    _done.notify_all();
    _thread.join();
}

void FifoGuard::Watch(int seconds) {
    std::unique_lock lock(_mutex);
    if (_done.wait_for(lock, std::chrono::seconds(seconds), [&] { return _stopped; })) return;
    const auto isFifo = [&] {
        struct stat status {};
        return ::lstat(_fifo.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
    };
    // Set aside, as it should be: nothing can wait on it.
    if (!isFifo()) return;
    ADD_FAILURE() << "Something still waits on the FIFO " << _fifo << " after " << seconds << " s";
    while (!_done.wait_for(lock, std::chrono::milliseconds(20), [&] { return _stopped; })) {
        if (!isFifo()) continue;
        // Both ends at once, which never blocks: a blocked open on either side returns, and what was written is
        // read away; closing it then ends a blocked read.
        const int end = ::open(_fifo.c_str(), O_RDWR | O_NONBLOCK);
        if (end < 0) continue;
        char buffer[4096];
        while (::read(end, buffer, sizeof buffer) > 0) {
        }
        ::close(end);
    }
}

}  // namespace engine

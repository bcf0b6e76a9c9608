#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {

/// For a test that puts a FIFO where a file is expected, so that code which would wait on it fails the test at once
/// rather than hang it: when the FIFO is still in its place after a few seconds, the test fails, and from then on the
/// guard keeps opening and draining its other end, so that a blocked open, read or write returns and the test ends.
/// Keep it for the calls that might wait, and no longer.
///
///     ASSERT_EQ(mkfifo(at.c_str(), 0600), 0);
///     const FifoGuard guard(at);
class FifoGuard {
public:
    explicit FifoGuard(std::filesystem::path fifo, int seconds = 30);
    ~FifoGuard();
    FifoGuard(const FifoGuard&) = delete;
    FifoGuard& operator=(const FifoGuard&) = delete;

private:
    void Watch(int seconds);

    std::filesystem::path _fifo;
    std::mutex _mutex;
    std::condition_variable _done;
    bool _stopped = false;
    std::thread _thread;
};

}  // namespace engine

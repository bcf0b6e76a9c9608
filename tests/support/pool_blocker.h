#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

namespace engine {

/// Keeps every thread of the engine's pool busy from its making until `Release`, so that a test can tell work that is
/// done on the pool from work done on the frame's thread by what happens: the one cannot end meanwhile, the other can.
///
///     PoolBlocker blocker;  // every thread of the pool waits
///     ...                   // what is parsed on the pool stays unsettled, whatever the frames run
///     blocker.Release();
class PoolBlocker {
public:
    /// Fails the test when the pool's threads do not all take their part within 20 s.
    PoolBlocker();
    ~PoolBlocker();
    PoolBlocker(const PoolBlocker&) = delete;
    PoolBlocker& operator=(const PoolBlocker&) = delete;

    void Release();

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        int waiting = 0;
        bool released = false;
    };
    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

}  // namespace engine

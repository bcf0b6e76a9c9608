/*
 * Gives the pool one waiting task for each of its threads, and holds the constructor up to 20
 * seconds until all of them have started.
 */
#include "tests/support/pool_blocker.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/async/thread_pool.h"

namespace engine {

PoolBlocker::PoolBlocker() {
    for (int thread = 0; thread < ThreadPool::THREADS; ++thread) {
        // The task has its own share of the state instead of `this`, since it may still be waking
        // up when the blocker is already gone.
        ThreadPool::Run([shared = _shared] {
            std::unique_lock lock(shared->mutex);
            ++shared->waiting;
            shared->changed.notify_all();
            shared->changed.wait(lock, [&] { return shared->released; });
        });
    }
    std::unique_lock lock(_shared->mutex);
    const bool all = _shared->changed.wait_for(lock, std::chrono::seconds(20),
                                               [&] { return _shared->waiting == ThreadPool::THREADS; });
    if (!all) ADD_FAILURE() << "Only " << _shared->waiting << " of the pool's threads took their part";
}

PoolBlocker::~PoolBlocker() { Release(); }

void PoolBlocker::Release() {
    {
        const std::scoped_lock lock(_shared->mutex);
        _shared->released = true;
    }
    _shared->changed.notify_all();
}

}  // namespace engine

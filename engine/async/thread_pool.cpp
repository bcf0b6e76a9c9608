/*
 * Runs jobs on a limited set of threads and hands each result back on the main thread. `Enqueue`
 * queues a job and starts a thread when the idle ones are too few; `Work` takes jobs in order and
 * posts their delivery to the engine. Stopping wakes and joins the threads and drops jobs that
 * have not begun.
 */
#include "engine/async/thread_pool.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/engine.h"

namespace engine {
namespace {

class Workers {
public:
    struct Job {
        std::function<void(std::stop_token)> work;
        std::function<void()> deliver;
    };

    Workers() {
        RunOnMainThread([] { Engine::Current().shuttingDown.AddListener([] { Engine::Slot<Workers>().Stop(); }); });
    }
    ~Workers() { Stop(); }

    void Enqueue(Job job) {
        const std::scoped_lock lock(_mutex);
        // After the stop a job is dropped: neither `work` nor `deliver` is called.
        if (_stopped) return;
        _jobs.push_back(std::move(job));
        ++_unfinished;
        // With one idle thread, a first queued job starts none, but a second makes 2 > 1 and
        // starts another, up to the limit.
        if (_jobs.size() > _idle && _threads.size() < MAX_THREADS) _threads.emplace_back(&Workers::Work, this);
        _wake.notify_one();
    }

    int Unfinished() const { return _unfinished; }

private:
    static constexpr std::size_t MAX_THREADS = ThreadPool::THREADS;

    void Stop() {
        {
            const std::scoped_lock lock(_mutex);
            // Set under the lock, so that no worker can test the flag, miss the wake-up and sleep
            // on.
            _stopped = true;
        }
        // Work that can give up does so before the threads are joined.
        _stopping.request_stop();
        _wake.notify_all();
        // Destroying a `jthread` joins it. The mutex must be free here, because workers need it to
        // leave `NextJob`.
        _threads.clear();
        _jobs.clear();
    }

    std::optional<Job> NextJob() {
        std::unique_lock lock(_mutex);
        ++_idle;
        _wake.wait(lock, [&] { return _stopped || !_jobs.empty(); });
        --_idle;
        // The stop wins over jobs still queued.
        if (_stopped) return std::nullopt;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        return job;
    }

    void Work() {
        while (std::optional<Job> job = NextJob()) {
            job->work(_stopping.get_token());
            // The job travels along, so that what it captured is destroyed on the main thread.
            Engine::Current().Post([job = std::move(*job)] {
                // Counted down on the main thread, so a job stays unfinished until its delivery
                // begins.
                --Engine::Slot<Workers>()._unfinished;
                job.deliver();
            });
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    std::vector<std::jthread> _threads;
    std::size_t _idle = 0;
    std::atomic<int> _unfinished = 0;
    std::stop_source _stopping;
    bool _stopped = false;
};

}  // namespace

int ThreadPool::Unfinished() { return Engine::Slot<Workers>().Unfinished(); }

void ThreadPool::Enqueue(std::function<void(std::stop_token)> work, std::function<void()> deliver) {
    Engine::Slot<Workers>().Enqueue({std::move(work), std::move(deliver)});
}

void RunOnMainThread(std::function<void()> work) {
    // On the main thread the work is over when this returns; from elsewhere it is only queued.
    if (Engine::OnMainThread()) {
        work();
    } else {
        Engine::Current().Post(std::move(work));
    }
}

}  // namespace engine

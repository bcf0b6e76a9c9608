/*
 * Keeps suspended tasks and brings them back on the main thread when what they await has settled.
 * `ResumeAfter` files the coroutine under a number, the settled result posts that number, and
 * `Resume` takes the entry out and continues or cancels it. `Delays` supplies timed promises,
 * which it settles once a frame. Shutdown closes the list and destroys the frames still in it.
 */
#include "engine/async/task.h"

#include <algorithm>
#include <map>

#include "engine/async/thread_pool.h"
#include "engine/engine.h"

namespace engine {
namespace {

/// Owns the frame of every suspended task. What a task waits for knows it only by number, and this list only weakly,
/// so a promise that outlives the engine resumes nothing.
class WaitingTasks {
public:
    using Id = std::uint64_t;

    struct Entry {
        std::coroutine_handle<> coroutine;
        std::shared_ptr<ResultState> outcome;
        Ref<const Object> owner;
    };

    Id Add(Entry entry) {
        const std::scoped_lock lock(_mutex);
        _entries.emplace(++_lastId, std::move(entry));
        return _lastId;
    }

    void Resume(Id id) {
        std::unique_lock lock(_mutex);
        if (_closed) return;
        // Each number is resumed once, as a result settles once. Taking the entry out under the
        // lock keeps `Close` from destroying the same frame.
        const Entry entry = std::move(_entries.extract(id).mapped());
        lock.unlock();

        // A task without an owner resumes normally; one whose owner was set and is gone is
        // cancelled.
        if (entry.owner.WasSet() && !entry.owner) {
            // Frees the task's locals before any handler hears of the cancellation. The entry's
            // own share keeps the outcome alive meanwhile.
            entry.coroutine.destroy();
            entry.outcome->Reject(std::make_exception_ptr(CancelledError()));
        } else {
            entry.coroutine.resume();
        }
    }

    void Close() {
        std::unique_lock lock(_mutex);
        _closed = true;
        // A destructor in one frame may start another task.
        while (!_entries.empty()) {
            const std::coroutine_handle<> coroutine = _entries.extract(_entries.begin()).mapped().coroutine;
            // `Add` takes this mutex too, so a destructor that starts a task would deadlock if it
            // were still held.
            lock.unlock();
            coroutine.destroy();
            lock.lock();
        }
    }

private:
    std::mutex _mutex;
    std::map<Id, Entry> _entries;
    Id _lastId = 0;
    bool _closed = false;
};

struct WaitingTasksSlot {
    WaitingTasksSlot() {
        RunOnMainThread([tasks = tasks] { Engine::Current().shuttingDown.AddListener([tasks] { tasks->Close(); }); });
    }
    ~WaitingTasksSlot() { tasks->Close(); }

    std::shared_ptr<WaitingTasks> tasks = std::make_shared<WaitingTasks>();
};

class Delays : public Object {
public:
    Delays() { Engine::Current().At(FrameStep::FINISHED_WORK, {this, &Delays::EndThoseDue}); }

    Promise<> Add(double seconds, CancellationToken token) {
        // Negative and NaN delays both count as zero.
        const double due = Time::Realtime() + (seconds > 0 ? seconds : 0);
        // Places equal times after those already there, so delays due together end in the order of
        // their calls.
        const auto place = std::ranges::upper_bound(_delays, due, {}, &Entry::due);
        return _delays.insert(place, {due, std::move(token)})->promise;
    }

private:
    /// A virtual clock is a sum of frame lengths, which may fall a hair short of a whole number of seconds.
    static constexpr double TOLERANCE = 1e-7;

    struct Entry {
        double due;
        CancellationToken token;
        Promise<> promise;
    };

    void EndThoseDue() {
        // A delay due at 2.0 ends when the clock reads 1.99999995, because the tolerance lifts
        // that to 2.00000005.
        const double now = Time::Realtime() + TOLERANCE;
        // Settling runs handlers that may call `Delay` and change `_delays`, so the ended entries
        // are copied out first.
        std::vector<Entry> ended;
        std::erase_if(_delays, [&](const Entry& entry) {
            // A stop request ends the wait before its time.
            if (entry.due > now && !entry.token.stop_requested()) return false;
            ended.push_back(entry);
            return true;
        });
        for (const Entry& entry : ended)
            entry.token.stop_requested() ? entry.promise.Cancel() : entry.promise.Resolve();
    }

    /// Soonest first.
    std::vector<Entry> _delays;
};

}  // namespace

void TaskFrame::ResumeAfter(AsyncResult awaited, std::coroutine_handle<> coroutine) {
    const std::shared_ptr<WaitingTasks>& tasks = Engine::Slot<WaitingTasksSlot>().tasks;
    // Must come before `WhenSettled`, which calls back at once if the result has settled
    // meanwhile.
    const WaitingTasks::Id id = tasks->Add({coroutine, _outcome->shared_from_this(), _owner});
    // On the main thread this may resume the task and free its frame, this object included, before
    // it returns. So `awaited` is a copy, and no member is used afterwards.
    awaited.State().WhenSettled([weakTasks = std::weak_ptr(tasks), id](ResultState&) {
        if (const auto living = weakTasks.lock()) RunOnMainThread([living, id] { living->Resume(id); });
    });
}

std::exception_ptr TaskFrame::TakeError() {
    if (_error) _outcome->ReportIfIgnored(_owner ? _owner->Path() : "Task");
    return std::exchange(_error, nullptr);
}

// The list of delays has no lock, hence the main thread only.
Task<> Delay(double seconds, CancellationToken token) { return Engine::Slot<Delays>().Add(seconds, std::move(token)); }

}  // namespace engine

/*
 * Runs promises, coroutine tasks, delays and thread pool work against a test engine whose frames
 * move on when a test steps them. Callbacks and coroutines write to a shared list of strings, and
 * the tests compare it to check both the order of events and what must not happen. Logged faults
 * are collected through TakeProblems. Settling a promise on the main thread runs its callbacks
 * within the call, while a task whose source settles on another thread resumes at a later step.
 */
#include "engine/async/task.h"

#include <condition_variable>
#include <latch>
#include <mutex>
#include <stop_token>
#include <thread>

#include "engine/async/thread_pool.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Trace = std::shared_ptr<std::vector<std::string>>;

class PromiseTest : public EngineTest {
protected:
    // Callbacks and coroutine frames that hold a copy raise its use count, so a count back at 1
    // proves that they have been destroyed.
    Trace trace = std::make_shared<std::vector<std::string>>();
};
using TaskTest = PromiseTest;

TEST_F(PromiseTest, AChainPassesValuesOnAndWaitsForInnerPromises) {
    const Promise<int> first;
    const Promise<std::string> inner;
    // 21 doubles to 42, then the returned promise holds up the chain: nothing after it runs until
    // inner is resolved. Finally hands the text through unchanged, so the last callback measures
    // "four" and gives 4.
    const Promise<std::size_t> last = first.Then([](int n) { return n * 2; })
                                          .Then([&](int n) {
                                              trace->push_back(std::to_string(n));
                                              return inner;
                                          })
                                          .Finally([&] { trace->push_back("finally"); })
                                          .Then([](const std::string& text) { return text.size(); });
    EXPECT_TRUE(first.Resolve(21));
    EXPECT_THROW(last.Result(), InvalidOperationError);
    inner.Resolve("four");
    EXPECT_EQ(last.Result(), 4u);

    EXPECT_FALSE(first.Resolve(1));
    EXPECT_FALSE(first.Reject(Error("late")));
    first.Then([&](int n) { trace->push_back("at once " + std::to_string(n)); });
    EXPECT_THAT(*trace, ElementsAre("42", "finally", "at once 21"));
}

TEST_F(PromiseTest, AFailureSkipsToTheNextCatchAndKeepsItsType) {
    // The thrown error passes over the value callback but still runs Finally. The first Catch
    // turns it into 7, which makes the chain a success again, so the 8 is not used.
    const Promise<int> recovered = Promise<int>::Resolved(1)
                                       .Then([](int) -> int { throw FormatError("bad"); })
                                       .Then([&](int n) { return trace->push_back("skipped"), n; })
                                       .Finally([&] { trace->push_back("finally"); })
                                       .Catch([&](const std::exception_ptr& error) {
                                           EXPECT_THROW(std::rethrow_exception(error), FormatError);
                                           return 7;
                                       })
                                       .Catch([] { return 8; });
    EXPECT_EQ(recovered.Result(), 7);
    EXPECT_THAT(*trace, ElementsAre("finally"));
}

TEST_F(PromiseTest, OnlyAChainThatEndsInDoneLogsItsFault) {
    Promise<>::Rejected(Error("quiet")).Then([] {});
    Promise<>::Rejected(CancelledError()).Done();
    Promise<>::Rejected(Error("loud")).Then([] {}).Done();
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("loud")));
}

TEST_F(PromiseTest, AllWaitsForEveryoneAndAnyForTheFirst) {
    const Promise<> a, c;
    const Promise<int> b;
    const Promise<> both = WhenAll({a, b});
    // One rejection settles this at once although a is still pending; without a failure, as with
    // both, the last promise to resolve decides.
    const Promise<> withFailure = WhenAll({a, c});
    const Promise<std::size_t> any = WhenAny({a, b});
    b.Resolve(1);
    c.Reject(Error("no"));
    EXPECT_TRUE(both.IsPending());
    EXPECT_TRUE(withFailure.IsFaulted());
    a.Resolve();
    EXPECT_TRUE(both.IsResolved());
    EXPECT_EQ(any.Result(), 1u);
    EXPECT_TRUE(WhenAll({}).IsResolved());
}

// Both parameters are taken by value: the frame keeps its own copies across the suspension, where
// a reference to a caller's temporary could dangle.
Task<int> AddOne(Future<int> source, Trace trace) {
    trace->push_back("started");
    const int value = co_await source;
    trace->push_back(Engine::OnMainThread() ? "resumed" : "resumed elsewhere");
    co_return value + 1;
}

TEST_F(TaskTest, ItStartsAtOnceAndResumesOnTheMainThread) {
    const Promise<int> source;
    const Task<int> task = AddOne(AddOne(source, trace), trace);
    // Joining makes sure the promise is settled before the trace is read, so the missing entries
    // show that resuming waits for Step and not just for the value.
    std::jthread([&] { source.Resolve(1); }).join();
    EXPECT_THAT(*trace, ElementsAre("started", "started"));
    Step();
    EXPECT_THAT(*trace, ElementsAre("started", "started", "resumed", "resumed"));
    EXPECT_EQ(task.Result(), 3);
}

TEST_F(TaskTest, AFaultIsLoggedOnceAndOnlyWhenNobodyLooks) {
    const Promise<int> ignored, watched, cancelled;
    // The outer task awaits the inner one and so takes over its fault; nobody awaits the outer
    // one, which makes one log entry rather than two.
    AddOne(AddOne(ignored, trace), trace);
    AddOne(watched, trace).Catch([] {});
    const Task<int> stopped = AddOne(cancelled, trace);
    ignored.Reject(Error("ignored"));
    watched.Reject(Error("watched"));
    cancelled.Cancel();
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("ignored")));
    EXPECT_TRUE(stopped.IsCancelled());
    EXPECT_FALSE(stopped.IsFaulted());
}

TEST_F(TaskTest, DelaysRunOnRealTimeAndEndInOrder) {
    Time::SetScale(0);
    CancellationSource source;
    Delay(0.5).Then([&] { trace->push_back("late"); });
    Delay(0.45).Then([&] { trace->push_back("early"); });
    Delay(0).Then([&] { trace->push_back("next frame"); });
    const Task<> cancelled = Delay(60, source.get_token());
    EXPECT_THAT(*trace, IsEmpty());

    // Four steps reach 0.4 s, short of both delays. The fifth brings both due in one frame, and
    // their callbacks then run by due time, not in the order the delays were made.
    Step(4, 0.1);
    EXPECT_THAT(*trace, ElementsAre("next frame"));
    source.request_stop();
    Step(1, 0.1);
    EXPECT_THAT(*trace, ElementsAre("next frame", "early", "late"));
    EXPECT_TRUE(cancelled.IsCancelled());
}

class Waiter : public Component {
public:
    Task<> Note(Future<int> source, Trace trace) {
        const int value = co_await source;
        trace->push_back(Name() + std::to_string(value));
    }

    Routine NoteInRoutine(Future<int> source, Trace trace) {
        try {
            const int value = co_await source;
            trace->push_back(std::to_string(value));
        } catch (const Error& error) {
            trace->push_back(error.what());
        }
    }
};

TEST_F(TaskTest, AMemberTaskIsCancelledWhenItsObjectIsGone) {
    const Promise<int> source;
    const Ref<Waiter> doomed = Make<Waiter>("Doomed");
    const Task<> orphan = doomed->Note(source, trace);
    Make<Waiter>("Living")->Note(source, trace);
    Destroy(doomed);
    Step();
    source.Resolve(1);
    EXPECT_THAT(*trace, ElementsAre("Living1"));
    EXPECT_TRUE(orphan.IsCancelled());
    // The cancelled frame held a copy too, so this shows that it was freed, not merely left
    // suspended.
    EXPECT_EQ(trace.use_count(), 1);
}

TEST_F(TaskTest, ARoutineGetsTheValueOrTheFailureUnlessItWasStopped) {
    const Promise<int> good, bad;
    const Ref<Waiter> waiter = Make<Waiter>();
    waiter->StartRoutine(waiter->NoteInRoutine(good, trace));
    waiter->StartRoutine(waiter->NoteInRoutine(bad, trace));
    // Waits on the same promise as the first routine; if it still ran, "5" would appear twice.
    waiter->StartRoutine(waiter->NoteInRoutine(good, trace)).Stop();
    Step(2);
    good.Resolve(5);
    bad.Reject(Error("bad"));
    Step();
    EXPECT_THAT(*trace, ElementsAre("5", "bad"));
}

TEST_F(TaskTest, NothingSurvivesOrResumesAfterTheEngine) {
    const Promise<int> source;
    AddOne(AddOne(source, trace), trace);
    Delay(1).Then([trace = trace] { trace->push_back("delay"); });
    KillAndRestart();
    EXPECT_EQ(trace.use_count(), 1);
    // The promise outlives the engine that ran the tasks, so resolving it must not reach their
    // destroyed frames. Advancing 2 s also goes past the 1 s delay.
    source.Resolve(1);
    Advance(2);
    EXPECT_THAT(*trace, ElementsAre("started", "started"));
}

TEST_F(TaskTest, ThePoolWorksElsewhereAndDeliversOnTheMainThread) {
    const Promise<bool> onMain = ThreadPool::Run([] { return Engine::OnMainThread(); }).Then([](bool workedOnMain) {
        return !workedOnMain && Engine::OnMainThread();
    });
    ThreadPool::Run([] { throw Error("in the pool"); });
    // The count is read right after the start, so it can be relied on to be 2 only if work a
    // worker has already finished still counts until the main thread takes delivery.
    EXPECT_EQ(ThreadPool::Unfinished(), 2);
    ASSERT_TRUE(Await([] { return ThreadPool::Unfinished() == 0; }));
    EXPECT_TRUE(onMain.Result());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("in the pool")));
}

TEST_F(TaskTest, ShuttingDownWaitsForPoolWorkButDeliversNothing) {
    std::latch begun(1), mayEnd(1);
    std::atomic<bool> ended = false;
    // The work cannot end before shutdown begins, so finding ended set afterwards proves that
    // shutdown waited. Without that wait the work would go on using this test's locals by
    // reference.
    GetEngine().shuttingDown.AddListener([&] { mayEnd.count_down(); });
    ThreadPool::Run([&] {
        begun.count_down();
        mayEnd.wait();
        ended = true;
    }).Then([trace = trace] { trace->push_back("delivered"); });
    begun.wait();
    KillAndRestart();
    EXPECT_TRUE(ended);
    Step();
    EXPECT_THAT(*trace, IsEmpty());
    EXPECT_EQ(trace.use_count(), 1);
}

TEST_F(TaskTest, ShuttingDownAsksWorkThatCanGiveUpToStopBeforeWaitingForIt) {
    std::latch begun(1);
    // Set when the work ended for the stop; a shutdown that never asked would have it wait out its watchdog.
    std::atomic<bool> stopped = false;
    ThreadPool::RunStoppable([&](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any asked;
        std::unique_lock lock(mutex);
        begun.count_down();
        // The predicate is always false, so the wait ends by the stop or the timeout. A stop
        // requested between the countdown and this line is not lost, since the wait checks the
        // token as well.
        asked.wait_for(lock, stop, std::chrono::seconds(20), [] { return false; });
        stopped = stop.stop_requested();
    }).Then([trace = trace] { trace->push_back("delivered"); });
    begun.wait();
    Restart();
    EXPECT_TRUE(stopped);
    Step();
    EXPECT_THAT(*trace, IsEmpty());
}

}  // namespace
}  // namespace engine

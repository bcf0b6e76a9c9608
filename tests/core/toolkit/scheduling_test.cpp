/*
 * Queues work with the scheduling helpers, moves simulated time on with Step or Advance, and
 * checks what ran and when. Callbacks made by Note add letters to the fixture's story, so one
 * string shows which actions ran, how often and in what order. Errors that a test provokes are
 * collected with TakeProblems, and work that ends at no fixed frame, such as that of other
 * threads, is waited for with Await.
 */
#include <thread>

#include "core/toolkit/exponential_back_off.h"
#include "core/toolkit/game_timer.h"
#include "core/toolkit/object_extensions.h"
#include "core/toolkit/tasks_extensions.h"
#include "core/toolkit/value_extension.h"
#include "tests/core/core_test.h"

namespace core {
namespace {

using Executor = MainThreadExecutor;

struct Door : Component {
    bool IsOpen() const { return open; }
    bool open = false;
};

// A complete run leaves the action's letter twice, on both sides of a frame wait. The action is
// taken by value because the coroutine outlives the call that made it.
Routine CallAroundAFrame(Callback<> action) {
    action();
    co_await NextFrame();
    action();
}

class SchedulingTest : public CoreTest {
protected:
    /// Adds the letter to the story.
    Callback<> Note(char letter) {
        return [this, letter] { story += letter; };
    }

    std::string story;
};

TEST_F(SchedulingTest, EachActionRunsOnceAtItsPointOfTheFrame) {
    Executor::ExecuteInLateUpdate(Note('l'));
    // The inner action is queued while update actions are running, so it waits for the next frame
    // and 'n' is missing from the first result.
    Executor::ExecuteInUpdate([&] { Executor::ExecuteInUpdate(Note('n')); });
    Executor::ExecuteInUpdate([] { throw Error("broken"); });
    Executor::ExecuteInUpdate(Note('u'));
    Executor::ExecuteRoutine(CallAroundAFrame(Note('r')));
    Executor::ExecuteInFixedUpdate(Note('f'));
    EXPECT_EQ(story, "");
    Step(1, 0.03);
    // The frame orders the phases as fixed update, update, routines, late update, whatever the
    // order of the calls. The throwing action does not hold up the 'u' queued behind it.
    EXPECT_EQ(story, "furl");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("broken")));
    Step(3);
    EXPECT_EQ(story, "furlnr");

    Executor::ExecuteInFixedUpdate(nullptr);
    EXPECT_THROW(Executor::ExecuteInUpdate(nullptr), ArgumentNullError);
}

TEST_F(SchedulingTest, FocusActionsForOneChangeRunBeforeTheStandingOnes) {
    Executor::ExecuteOnEachApplicationFocus([&](bool focused) { story += focused ? '+' : '-'; });
    // Registered last but run first, and for one change only: losing focus gives '1' and '-',
    // regaining it just '+'.
    Executor::ExecuteOnApplicationFocus([&](bool) { story += '1'; });
    Make<Executor>("Placed by hand");
    GetEngine().SetFocus(false);
    GetEngine().SetFocus(true);
    EXPECT_EQ(story, "1-+");
}

TEST_F(SchedulingTest, ANewHostTakesOverThePendingActions) {
    Sequence sequence;
    sequence.AddDelay(5).Run();
    const Ref<Executor> host = Executor::Instance();
    EXPECT_EQ(host->Name(), "MainThreadExecuter");
    EXPECT_EQ(host->GetSceneObject().GetHideFlags(), HideFlags::HIDE_AND_DONT_SAVE);

    Executor::ExecuteInLateUpdate([&] { Executor::ExecuteInUpdate(Note('a')); });
    Destroy(host->GetSceneObject());
    Step(2);
    // The running sequence ends with its host, but queued actions survive it. 'a' was queued by
    // the old host's late update, and the next host runs it ahead of 'b'.
    EXPECT_FALSE(sequence.IsRunning());
    EXPECT_EQ(story, "");
    Executor::ExecuteInUpdate(Note('b'));
    Step();
    EXPECT_EQ(story, "ab");
}

TEST_F(SchedulingTest, OtherThreadsLoseNoActionAndLeaveTheSceneAlone) {
    std::jthread([] { Executor::ExecuteInUpdate([] {}); }).join();
    EXPECT_FALSE(Executor::Instance());

    constexpr int THREADS = 4, EACH = 2000;
    // Declared before the threads so that they are joined before the counters go away. Only the
    // queued actions touch the counters.
    std::array<int, THREADS> next{};
    std::vector<std::jthread> threads;
    for (int& expected : next) {
        threads.emplace_back([&expected] {
            for (int i = 0; i < EACH; ++i) Executor::ExecuteInUpdate([&expected, i] { EXPECT_EQ(expected++, i); });
        });
    }
    EXPECT_TRUE(Await([&] { return std::ranges::count(next, EACH) == THREADS; }));
}

TEST_F(SchedulingTest, ASequenceTakesItsStepsInTurn) {
    const auto door = Make<Door>();
    Sequence sequence = Sequence::Create()
                            .AddAction(Note('a'))
                            .AddDelay(1)
                            .AddAction(Note('b'))
                            .AddFrameDelay(2)
                            .AddAction(Note('c'))
                            .WaitUntil(door.Get(), &Door::IsOpen)
                            .AddRealTimeDelay(1)
                            .AddAction(Note('d'));
    sequence.Run();
    sequence.Run();
    EXPECT_THAT(TakeProblems(), ElementsAre("[vessor]: Sequence is already Running"));

    const auto after = [&](int quarters) {
        Step(quarters, 0.25);
        return story;
    };
    EXPECT_EQ(after(4), "a");
    // The one-second delay covers four frames of 0.25 seconds and 'b' comes in the fifth. The
    // two-frame delay covers frames 6 and 7, and 'c' comes in frame 8.
    EXPECT_EQ(after(1), "ab");
    EXPECT_EQ(after(2), "ab");
    EXPECT_EQ(after(1), "abc");
    // With scaled time stopped, the wait for the door and the real-time delay must still make
    // progress: 'd' comes in the fifth frame after the opening.
    Time::SetScale(0);
    EXPECT_EQ(after(20), "abc");
    door->open = true;
    EXPECT_EQ(after(4), "abc");
    EXPECT_EQ(after(1), "abcd");
    after(1);
    EXPECT_FALSE(sequence.IsRunning());
}

TEST_F(SchedulingTest, ASequenceRepeatsAsOftenAsAsked) {
    for (const auto& [count, expected] : {std::pair{3, "aaa"}, {0, "a"}, {-5, "a"}, {Sequence::FOREVER, "aaaaa"}}) {
        story.clear();
        Sequence::RunRepeat(Note('a'), count, 0, 0.5f);
        Step(12, 0.25);
        Executor::StopAllRoutine();
        EXPECT_EQ(story, expected) << count;
    }

    story.clear();
    // A routine object can be run through only once, so even FOREVER yields just two letters. The
    // factory below makes a new routine for each of its two passes, giving four.
    Sequence::RunRepeat(CallAroundAFrame(Note('o')), Sequence::FOREVER);
    Step(5);
    Sequence::RunRepeat([&] { return CallAroundAFrame(Note('e')); }, 2);
    Step(5);
    EXPECT_EQ(story, "ooeeee");
}

TEST_F(SchedulingTest, StopEndsThePassAndStopNowTheStep) {
    Sequence tail;
    tail.AddDelay(1).AddAction(Note('b'));
    Sequence sequence = Sequence::Create().AddAction(Note('a')).AddSequence(tail);
    // Comes too late to count: AddSequence took the steps that tail had at that moment, so 'x'
    // must not show up.
    tail.AddAction(Note('x'));

    sequence.RunRepeat(Sequence::FOREVER);
    sequence.Stop();
    Advance(3);
    EXPECT_EQ(story, "ab");

    sequence.Run();
    Advance(0.5);
    // Falls into the one-second delay. That step is still waited out, so the sequence is running a
    // frame later, but the 'b' behind it is dropped: "ab" plus "a" gives "aba".
    sequence.StopNow();
    Step();
    EXPECT_TRUE(sequence.IsRunning());
    Advance(1);
    EXPECT_EQ(story, "aba");
    sequence.StopNow();
    EXPECT_THAT(TakeProblems(), ElementsAre("[sequence]: Sequence is not Running"));
}

TEST_F(SchedulingTest, ASequenceSkipsADestroyedOwnerAndEndsAtAThrow) {
    const auto door = Make<Door>();
    Sequence sequence;
    sequence.WaitUntil(door.Get(), &Door::IsOpen)
        .AddAction({door, [&](Door&) { story += 'x'; }})
        .AddAction(Note('a'))
        .AddAction([] { throw Error("broken"); })
        .AddAction(Note('y'))
        .Run();
    // With the door gone, the wait on it no longer blocks and the action bound to it is skipped,
    // while the unbound 'a' still runs. The throw then ends the sequence before 'y'.
    Destroy(door->GetSceneObject());
    Step(10);
    EXPECT_EQ(story, "a");
    EXPECT_FALSE(sequence.IsRunning());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("broken")));
}

TEST_F(SchedulingTest, ABackOffWaitsLongerEachTimeAndThenGivesUp) {
    std::vector<double> attempts;
    ExponentialBackOff backOff(
        [&](int index) {
            EXPECT_EQ(index, std::ssize(attempts));
            attempts.push_back(Time::Now());
            backOff.Failed();
        },
        1, 2, 4);
    backOff.Start();
    EXPECT_TRUE(backOff.IsPending());
    Step(80, 0.25);
    // The waits double from 1 to 2 to 4 seconds, so the attempts fall at 0, 1, 3 and 7. A fifth
    // would be due at 15, within the 20 seconds simulated, but the limit is four.
    EXPECT_THAT(attempts, ElementsAre(0, 1, 3, 7));
    EXPECT_TRUE(backOff.HasFailed());
    backOff.Succeded();
    EXPECT_EQ(backOff.CurrentDelay(), 1);
    EXPECT_EQ(backOff.RepetitionIndex(), 4);
}

TEST_F(SchedulingTest, ABackOffKeepsOneRetryAtMost) {
    ExponentialBackOff backOff([&](int index) { story += std::to_string(index); }, 1, 2, ExponentialBackOff::UNLIMITED);
    backOff.Failed();
    // Replaces the pending retry and doubles the wait from 1 to 2 seconds. Nothing has run at 1.5,
    // and by 2.5 a single retry has, with index 2.
    backOff.Failed();
    Advance(1.5);
    EXPECT_EQ(story, "");
    Advance(1);
    backOff.Failed();
    backOff.Reset();
    Advance(5);
    EXPECT_EQ(story, "2");
}

TEST_F(SchedulingTest, TheGameTimerLeavesOutTimeWithoutFocus) {
    GetEngine().SetFocus(false);
    GetEngine().SkipTime(100);
    GameTimer::Init();
    GetEngine().SetFocus(true);
    EXPECT_FLOAT_EQ(GameTimer::GetTime(), 100);

    for (int i = 0; i < 2; ++i) {
        GetEngine().SetFocus(false);
        GetEngine().SkipTime(30);
        GetEngine().SetFocus(true);
        GetEngine().SkipTime(1);
    }
    // The 100 seconds before Init() count although the focus was away. After that a round adds its
    // focused second and leaves out the other 30: 100 + 1 + 1.
    EXPECT_FLOAT_EQ(GameTimer::GetTime(), 102);
}

TEST_F(SchedulingTest, ACountUpRunsOnRealTimeAndEndsOnItsTarget) {
    Time::SetScale(0);
    std::vector<int> counted;
    std::vector<Vec2> moved;
    ValueExtension::IncrementTo(
        0, -10, 1, [&](int value) { counted.push_back(value); }, Note('f'));
    ValueExtension::IncrementTo(
        Vec2(0), Vec2(4, 8), 0.5f, [&](Vec2 at) { moved.push_back(at); }, {},
        Easings::EasingFunctions::QuadraticEaseIn);
    EXPECT_THAT(counted, IsEmpty());
    Step(8, 0.25);
    // Quarter-second frames pass 0, -2.5, -5, -7.5 and -10, and the fractions are cut towards
    // zero. Later frames add no further calls.
    EXPECT_THAT(counted, ElementsAre(0, -2, -5, -7, -10));
    // Half way, the quadratic easing gives 0.5 * 0.5 = 0.25, hence a quarter of (4, 8).
    EXPECT_THAT(moved, ElementsAre(Vec2(0), Vec2(1, 2), Vec2(4, 8)));
    EXPECT_EQ(story, "f");
}

TEST_F(SchedulingTest, AComponentsWaitsEndWithIt) {
    const auto door = Make<Door>();
    Time::SetScale(0);
    ComponentExtensions::ExecuteWithDelay(*door, 0, Note('a'));
    ComponentExtensions::ExecuteWithDelay(*door, 1, Note('b'), true);
    // Counts scaled time, which stands still, so it is pending when the component is disabled.
    // Time running again must not bring it back.
    ComponentExtensions::ExecuteWithDelay(*door, 1, Note('x'));
    ComponentExtensions::Wait(
        *door, [&] { return story == "ab"; }, Note('c'));
    EXPECT_EQ(story, "a");
    Advance(2);
    door->SetEnabled(false);
    Time::SetScale(1);
    Advance(2);
    EXPECT_EQ(story, "abc");
}

TEST_F(SchedulingTest, APollingWaitSucceedsTimesOutOrIsCancelled) {
    const auto outcomeOf = [&](const Task<RESPONSE_TYPE>& task) {
        EXPECT_TRUE(Await([&] {
            Step();
            return task.IsDone();
        }));
        return task.Result();
    };
    const auto thirdTime = [polls = 0]() mutable { return !Engine::OnMainThread() && ++polls == 3; };
    EXPECT_EQ(outcomeOf(TasksExtensions::WaitUntil(thirdTime)), RESPONSE_TYPE::SUCCEED);
    EXPECT_THROW(outcomeOf(TasksExtensions::WaitUntil([]() -> bool { throw FormatError("bad"); })), FormatError);

    CancellationSource source;
    const auto wait = [&](int timeout) {
        return TasksExtensions::WaitWhile([] { return true; }, 25, timeout, "too slow", source.get_token());
    };
    EXPECT_EQ(outcomeOf(wait(100)), RESPONSE_TYPE::TIMED_OUT);
    const auto cancelled = wait(1'000'000'000);
    // The token stays cancelled from here on, so the timeout case has to come first. A wait under
    // way ends with the result CANCELLED, while one started later is a cancelled task at once.
    source.request_stop();
    EXPECT_EQ(outcomeOf(cancelled), RESPONSE_TYPE::CANCELLED);
    EXPECT_TRUE(wait(TasksExtensions::NO_TIMEOUT).IsCancelled());
    EXPECT_THAT(Logged(), Contains("too slow").Times(1));
}

TEST_F(SchedulingTest, OnlyAFaultInTheBackgroundIsLogged) {
    TasksExtensions::HandleBackgroundException(Promise<>::Resolved());
    TasksExtensions::HandleBackgroundException(Promise<>::Rejected(CancelledError()));
    TasksExtensions::HandleBackgroundException(Promise<int>::Rejected(Error("handled")),
                                               [&](std::exception_ptr) { story += 'h'; });
    TasksExtensions::HandleBackgroundException(Promise<int>::Rejected(Error("lost")));
    EXPECT_EQ(story, "h");
    EXPECT_THAT(TakeProblems(), ElementsAre("lost"));
}

TEST_F(SchedulingTest, PromiseContinuationsComeBackToTheFrame) {
    const Promise<int> good, bad;
    const auto caught = PromiseExtensions::CatchInMainThread(bad, [&](std::exception_ptr) { story += 'c'; });
    const auto skipped = PromiseExtensions::ThenInMainThread(bad, Note('x'));
    const auto passedOn = PromiseExtensions::ThenInMainThread(good, [&](int) { story += 't'; });
    const auto doubled =
        PromiseExtensions::ThenInMainThread(good, [](int n) { return Promise<double>::Resolved(n * 2); });
    PromiseExtensions::FinallyInMainThread(good, Note('f'));
    std::jthread([&] {
        bad.Reject(Error("no"));
        good.Resolve(4);
    }).join();
    // The rejection passes through skipped without a frame, as its callback has nothing to do. The
    // other two stay pending until the frame runs their callbacks.
    EXPECT_TRUE(skipped.IsFaulted() && caught.IsPending() && passedOn.IsPending());

    Step();
    EXPECT_EQ(story, "tfc");
    EXPECT_EQ(passedOn.Result(), 4);
    EXPECT_EQ(doubled.Result(), 8);
    // Catching runs the callback but does not clear the fault.
    EXPECT_TRUE(caught.IsFaulted());
}

}  // namespace
}  // namespace core

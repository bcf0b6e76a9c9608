/*
 * Runs the program's life from start to end: the constructor makes the basic slots, `Run` repeats
 * `RunFrame` until a quit is requested, and the destructor takes everything down again. Slots are
 * reached through `s_current`, so it is set before the first is made and cleared after the last is
 * gone. Each frame runs registered steps, world hooks and routines in one fixed order. Other
 * threads hand in work through `Post`.
 */
#include "engine/engine.h"

#include <random>

#include "engine/async/routine_scheduler.h"
#include "engine/content/content_loader.h"
#include "engine/register_types.h"
#include "engine/scene/world.h"
#include "engine/system/clock.h"
#include "engine/system/data_folder.h"
#include "engine/system/log.h"
#include "engine/types/type_registry.h"

namespace engine {

namespace {

/// Not in a slot, because a signal handler sets it.
std::atomic<bool> g_quitRequested = false;

}  // namespace

void ThrowNoEngine() { throw InvalidOperationError("No engine is running"); }

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    if (s_current) throw InvalidOperationError("Another engine is still running");
    if (!_options.seed) _options.seed = std::random_device()();
    // Notices are held back here, because the log cannot be used until the slots are made.
    std::vector<std::string> setAside;
    if (!_options.dataDir.empty()) {
        _dataFolder = std::make_unique<DataFolder>(_options.dataDir,
                                                   [&](const std::string& notice) { setAside.push_back(notice); });
        _options.dataDir = _dataFolder->Path();
    }
    s_current = this;
    // The flag is global and would otherwise carry a request over from an earlier engine.
    g_quitRequested = false;
    Object::RestartInstanceIds();

    // Made first, so that they are still there when every other slot goes.
    Slot<Clock>();
    Log::Received();
    Slot<RoutineScheduler>();
    Slot<World>();
    Slot<ContentLoader>();
    RegisterEngineTypes(Types());
    for (const std::string& notice : setAside) Log::Warning(notice);
}

Engine::~Engine() {
    // Set first, so that a handler that calls `Quit` during the teardown has no effect.
    _quitting = true;
    shuttingDown.InvokeGuarded("Shutting down");
    Slot<World>().DestroyEverything();
    Slot<ContentLoader>().ReleaseEverything();
    // Work still waiting is dropped, not run.
    std::exchange(_posted, {}).clear();
    while (!_madeSlots.empty()) {
        const MadeSlot slot = _madeSlots.back();
        // Taken off the list before it is destroyed, so a slot made by a destructor lands at the
        // end and is destroyed next.
        _madeSlots.pop_back();
        slot.destroy(_slots[slot.index]);
        _slots[slot.index] = nullptr;
    }
    s_current = nullptr;
}

bool Engine::Exists() { return s_current != nullptr; }
bool Engine::OnMainThread() { return std::this_thread::get_id() == Current()._mainThread; }
TypeRegistry& Engine::Types() { return Slot<TypeRegistry>(); }

int Engine::NextSlotIndex() {
    // Indexes belong to types, not to an engine, so they stay the same when another engine is made
    // later.
    static std::atomic<int> next = 0;
    const int index = next++;
    if (index >= MAX_SLOTS) throw InvalidOperationError("Too many kinds of engine slot: raise MAX_SLOTS");
    return index;
}

void* Engine::MakeSlot(int index, void* (*make)(), void (*destroy)(void*)) {
    const std::scoped_lock lock(_slotMutex);
    // Checked again under the lock, as another thread may have made it meanwhile. The mutex is
    // recursive because a constructor may ask for other slots; those are listed first and so
    // outlive the one that needed them.
    if (!_slots[index]) {
        _slots[index] = make();
        _madeSlots.push_back({index, destroy});
    }
    return _slots[index];
}

void Engine::At(FrameStep step, Callback<> work) {
    _steps[static_cast<std::size_t>(step)].AddListener(std::move(work));
}

void Engine::RunStep(FrameStep step) { _steps[static_cast<std::size_t>(step)].InvokeGuarded("Frame"); }

void Engine::Post(std::function<void()> work) {
    const std::scoped_lock lock(_postMutex);
    _posted.push_back(std::move(work));
}

void Engine::RunPostedWork() {
    std::vector<std::function<void()>> due;
    {
        // Held only for the swap. Work runs without the lock and may call `Post` itself; what it
        // adds waits for the next frame.
        const std::scoped_lock lock(_postMutex);
        due.swap(_posted);
    }
    for (const auto& work : due) {
        try {
            work();
        } catch (...) {
            LogCurrentException("Posted work");
        }
    }
}

void Engine::RunFrame(double seconds) {
    Clock& clock = Slot<Clock>();
    World& world = Slot<World>();
    RoutineScheduler& routines = Slot<RoutineScheduler>();

    clock.BeginFrame(seconds);
    RunStep(FrameStep::WINDOW_EVENTS);
    RunPostedWork();
    RunStep(FrameStep::FINISHED_WORK);
    world.StartNewComponents();

    RunStep(FrameStep::BEFORE_FIXED_STEPS);
    // Runs as often as the clock says, which may be several times in a frame or not at all.
    while (clock.NextFixedStep()) {
        world.Run(FrameHook::FIXED_UPDATE);
        RunStep(FrameStep::PHYSICS);
        routines.ResumeAfterFixedStep();
    }
    RunStep(FrameStep::AFTER_FIXED_STEPS);

    RunStep(FrameStep::POINTERS);
    RunStep(FrameStep::FINGERS);
    world.Run(FrameHook::UPDATE);
    routines.ResumeAfterUpdate();
    RunStep(FrameStep::TWEENS);
    RunStep(FrameStep::ANIMATORS);
    world.Run(FrameHook::LATE_UPDATE);
    // What appeared this late gets to set itself up before it is first seen.
    world.StartNewComponents();
    RunStep(FrameStep::CAMERAS);
    RunStep(FrameStep::LAYOUT);
    RunStep(FrameStep::PLACEMENT);

    RunStep(FrameStep::DRAW);
    routines.ResumeAtEndOfFrame();
    RunStep(FrameStep::END_OF_FRAME);
    world.DestroyDoomed();
}

void Engine::Run() {
    using Steady = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    Steady::time_point last = Steady::now();
    Steady::time_point due = last;
    while (!QuitRequested()) {
        const Steady::time_point start = Steady::now();
        RunFrame(Seconds(start - std::exchange(last, start)).count());
        // A rate of zero or less means no limit.
        if (Time::TargetFrameRate() <= 0) continue;
        // Counted from when the frame was due, so that oversleeping does not add up; a slow frame is not made up for.
        due = std::max(due + duration_cast<Steady::duration>(Seconds(1.0 / Time::TargetFrameRate())), Steady::now());
        // At a rate of 50 the period is 20 ms. After a frame due at 100 ms the next is due at 120;
        // if the work ends only at 135, it starts at once and the one after is due at 155.
        std::this_thread::sleep_until(due);
    }
    Quit();
}

void Engine::SkipTime(double seconds) { Slot<Clock>().Skip(seconds); }

void Engine::SetFocus(bool focused) {
    if (focused == _focused) return;
    _focused = focused;
    Slot<World>().AnnounceFocus(focused);
    focusChanged.InvokeGuarded("Focus change", focused);
    if (!focused) saving.InvokeGuarded("Saving");
}

void Engine::RequestQuit() { g_quitRequested = true; }
bool Engine::QuitRequested() { return g_quitRequested; }

void Engine::Quit() {
    if (_quitting) return;
    // Comes before `_quitting` is set, so focus handlers still see a running engine. If the focus
    // was already lost this does nothing, but `saving` still runs below.
    SetFocus(false);
    _quitting = true;
    Slot<World>().AnnounceQuit();
    quitting.InvokeGuarded("Quitting");
    saving.InvokeGuarded("Saving");
}

}  // namespace engine

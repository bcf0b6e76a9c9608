#include "core/toolkit/main_thread_executor.h"

#include <atomic>
#include <mutex>

#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace core {
namespace {

/// Filled by any thread, emptied by the main thread.
template <class... Args>
class ActionQueue {
public:
    using Actions = std::vector<Callback<Args...>>;

    void Push(Callback<Args...> action) {
        const std::scoped_lock lock(_mutex);
        _pending.push_back(std::move(action));
        _empty = false;
    }

    /// `batch` must be empty. An idle queue costs no lock.
    void TakeInto(Actions& batch) {
        if (_empty) return;
        const std::scoped_lock lock(_mutex);
        batch.swap(_pending);
        _empty = true;
    }

    void AppendCopyTo(Actions& batch) {
        const std::scoped_lock lock(_mutex);
        batch.insert(batch.end(), _pending.begin(), _pending.end());
    }

private:
    std::mutex _mutex;
    Actions _pending;
    std::atomic<bool> _empty = true;
};

struct ExecutorState {
    ActionQueue<> update;
    ActionQueue<> lateUpdate;
    ActionQueue<> fixedUpdate;
    ActionQueue<bool> nextFocus;
    ActionQueue<bool> eachFocus;
    /// There is a host, or the main thread has been asked for one. All that other threads may know of it.
    std::atomic<bool> hostAssured = false;

    Ref<MainThreadExecutor> instance;
    bool alreadyInstantiate = false;
};

ExecutorState& State() { return Engine::Slot<ExecutorState>(); }

void AssureHost() {
    if (Engine::OnMainThread()) {
        MainThreadExecutor::initLudexThread();
    } else if (!State().hostAssured.exchange(true)) {
        Engine::Current().Post([] { MainThreadExecutor::initLudexThread(); });
    }
}

/// Unlike testing the callback, this does not look at its target, which only the main thread may do.
template <class... Args>
bool IsUnset(const Callback<Args...>& action) {
    return action == Callback<Args...>();
}

template <class... Args>
void Enqueue(ActionQueue<Args...>& queue, Callback<Args...> action) {
    AssureHost();
    if (IsUnset(action)) throw ArgumentNullError("action");
    queue.Push(std::move(action));
}

template <class... Args>
void RunAndClear(std::vector<Callback<Args...>>& batch, Args... args) {
    for (const auto& action : batch) {
        try {
            action(args...);
        } catch (...) {
            LogCurrentException("MainThreadExecutor");
        }
    }
    batch.clear();
}

void RunPass(ActionQueue<>& queue, std::vector<Callback<>>& batch) {
    queue.TakeInto(batch);
    RunAndClear(batch);
}

}  // namespace

void MainThreadExecutor::Describe(Type<MainThreadExecutor>& type) { type.Name("MainThreadExecutor"); }

void MainThreadExecutor::ExecuteInUpdate(Callback<> action) { Enqueue(State().update, std::move(action)); }

void MainThreadExecutor::ExecuteInLateUpdate(Callback<> action) { Enqueue(State().lateUpdate, std::move(action)); }

void MainThreadExecutor::ExecuteInFixedUpdate(Callback<> action) {
    AssureHost();
    if (!IsUnset(action)) State().fixedUpdate.Push(std::move(action));
}

void MainThreadExecutor::ExecuteOnApplicationFocus(Callback<bool> action) {
    Enqueue(State().nextFocus, std::move(action));
}

void MainThreadExecutor::ExecuteOnEachApplicationFocus(Callback<bool> action) {
    Enqueue(State().eachFocus, std::move(action));
}

void MainThreadExecutor::ExecuteRoutine(Routine routine) {
    ExecuteInUpdate([routine = std::move(routine)]() mutable { initLudexThread().StartRoutine(std::move(routine)); });
}

void MainThreadExecutor::StopAllRoutine() {
    if (const Ref<MainThreadExecutor> host = Instance()) host->StopAllRoutines();
}

MainThreadExecutor& MainThreadExecutor::initLudexThread(bool visible) {
    ExecutorState& state = State();
    if (!state.instance) {
        state.alreadyInstantiate = true;
        const Ref<SceneObject> object = SceneObject::Create("MainThreadExecuter");
        if (!visible) object->SetHideFlags(HideFlags::HIDE_AND_DONT_SAVE);
        Scenes::KeepAcrossLoads(*object);
        state.instance = object->AddComponent<MainThreadExecutor>();
        state.hostAssured = true;
    }
    return *state.instance;
}

Ref<MainThreadExecutor> MainThreadExecutor::Instance() { return State().instance; }

void MainThreadExecutor::OnCreated() {
    if (!State().alreadyInstantiate) initLudexThread();
}

void MainThreadExecutor::OnDeactivated() {
    ExecutorState& state = State();
    if (state.instance != this) return;
    state.instance = nullptr;
    state.hostAssured = false;
}

void MainThreadExecutor::OnFocusChanged(bool focused) {
    // Every executor hears of focus, but the actions must run once.
    if (Instance() && Instance() != this) return;
    std::vector<Callback<bool>> batch;
    State().nextFocus.TakeInto(batch);
    State().eachFocus.AppendCopyTo(batch);
    RunAndClear(batch, focused);
}

void MainThreadExecutor::FixedUpdate() { RunPass(State().fixedUpdate, _batch); }
void MainThreadExecutor::Update() { RunPass(State().update, _batch); }
void MainThreadExecutor::LateUpdate() { RunPass(State().lateUpdate, _batch); }

}  // namespace core

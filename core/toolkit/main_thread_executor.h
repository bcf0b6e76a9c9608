#pragma once

#include <vector>

#include "core/layer.h"
#include "engine/scene/component.h"

namespace core {

/// Brings work from any thread into the frame loop, and hosts the routines that outlive scenes, those of sequences
/// included.
/// An action that throws is logged, and those behind it still run. An action queued during a pass waits for the next.
class MainThreadExecutor : public Component {
public:
    static void Describe(Type<MainThreadExecutor>& type);

    // For any thread. An unset action throws `ArgumentNullError`, except that `ExecuteInFixedUpdate` ignores it.
    static void ExecuteInUpdate(Callback<> action);
    static void ExecuteInLateUpdate(Callback<> action);
    static void ExecuteInFixedUpdate(Callback<> action);
    /// At the next change of focus only.
    static void ExecuteOnApplicationFocus(Callback<bool> action);
    static void ExecuteOnEachApplicationFocus(Callback<bool> action);
    /// Its first step runs in the next frame pass. It outlives its caller, so it must not use a component's `this`.
    static void ExecuteRoutine(Routine routine);

    // For the main thread.
    /// Stops every routine and sequence on the host.
    static void StopAllRoutine();
    /// Makes the host unless there is one, and gives it.
    static MainThreadExecutor& initLudexThread(bool visible = true);
    /// The host, if there is one.
    static Ref<MainThreadExecutor> Instance();

protected:
    void OnCreated() override;
    void OnDeactivated() override;
    void OnFocusChanged(bool focused) override;

private:
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    /// The actions of the running pass; a member so that its memory is reused.
    std::vector<Callback<>> _batch;
};

}  // namespace core

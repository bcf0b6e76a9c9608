#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "analytics/layer.h"
#include "engine/async/task.h"

namespace analytics {

/// A gate that holds callers until a condition is met, and then lets them through one a frame. Nobody overtakes one who
/// came earlier. Those who wait go on waiting when the gate object itself is gone.
class ProviderInitQueue {
public:
    /// While somebody waits, `isOpen` is asked every `pollSeconds` of real time.
    ProviderInitQueue(std::function<bool()> isOpen, double pollSeconds)
        : _state(std::make_shared<State>(State{std::move(isOpen), pollSeconds})) {}

    /// Already resolved when the way is free.
    Promise<> Pass();

private:
    struct State {
        std::function<bool()> isOpen;
        double pollSeconds;
        bool waitingForInit = false;
        std::deque<Promise<>> initWaitQueue;
    };

    static Task<> Drain(std::shared_ptr<State> state);

    std::shared_ptr<State> _state;
};

}  // namespace analytics

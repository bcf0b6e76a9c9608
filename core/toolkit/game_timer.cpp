#include "core/toolkit/game_timer.h"

#include <optional>

#include "core/toolkit/main_thread_executor.h"
#include "engine/engine.h"

namespace core {
namespace {

struct GameTimerState {
    bool isInit = false;
    std::optional<double> focusOutTime;
    double unfocusedSeconds = 0;
};

}  // namespace

float GameTimer::GetTime() {
    Init();
    return static_cast<float>(Time::Realtime() - Engine::Slot<GameTimerState>().unfocusedSeconds);
}

void GameTimer::Init() {
    if (std::exchange(Engine::Slot<GameTimerState>().isInit, true)) return;
    MainThreadExecutor::ExecuteOnApplicationFocus(&OnAppFocus);
}

void GameTimer::OnAppFocus(bool hasFocus) {
    auto& state = Engine::Slot<GameTimerState>();
    if (!hasFocus) {
        state.focusOutTime = Time::Realtime();
    } else if (state.focusOutTime) {
        state.unfocusedSeconds += Time::Realtime() - *state.focusOutTime;
        state.focusOutTime.reset();
    }
    // One change at a time: such actions run before the standing ones, which may read this clock.
    MainThreadExecutor::ExecuteOnApplicationFocus(&OnAppFocus);
}

}  // namespace core

/*
 * Sorts frames into four speed classes for the current named context and sends the totals through
 * AnalyticsCenter when the next context begins. SetNewContext and OnUpdate share one TrackerState
 * in an engine slot. The first SetNewContext only creates the scene object whose Updater feeds
 * OnUpdate; later calls report the context that ended.
 */
#include "analytics/center/game_performance_tracker.h"

#include <fmt/format.h>

#include "analytics/center/analytics_center.h"
#include "core/toolkit/game_timer.h"
#include "core/toolkit/text.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"

namespace analytics {
namespace {

// The longest frame of each kind, in seconds.
constexpr float FAST_FRAME = 1.0f / 60;
constexpr float REGULAR_FRAME = 0.04f;
constexpr float SLOW_FRAME = 1.0f / 15;

struct Context {
    EventParameters CollectData(float now) const {
        const int frames = fastFrames + regularFrames + slowFrames + verySlowFrames;
        const float elapsed = now - startTime;
        // The check on both time and frames keeps a context that ends at once from dividing by
        // zero; it reports 0 instead. For 300 frames in 10 s, 30 of them slow, avg_fps is 30 and
        // slow_frame_rate is 0.1.
        const auto ratio = [&](int count, float whole) {
            return ToText(elapsed > 0 && frames > 0 ? static_cast<float>(count) / whole : 0.0f);
        };
        const auto share = [&](int count) { return ratio(count, static_cast<float>(frames)); };
        return {{"context", name},
                {"avg_fps", ratio(frames, elapsed)},
                {"frame_count", ToText(frames)},
                {"very_slow_frame_rate", share(verySlowFrames)},
                {"slow_frame_rate", share(slowFrames)},
                {"regular_frame_rate", share(regularFrames)},
                {"fast_frame_rate", share(fastFrames)}};
    }

    std::string name;
    float startTime = 0;
    int fastFrames = 0;
    int regularFrames = 0;
    int slowFrames = 0;
    int verySlowFrames = 0;
};

struct TrackerState {
    bool hasInitialized = false;
    Context context;
};

}  // namespace

void GamePerformanceTracker::Updater::Describe(Type<Updater>& type) {
    type.Name("Tarvex.Services.ExternalServices.Analytics.GamePerformanceTracker+Updater");
}

// The object is created only once, on the first context, so it has to survive scene loads or the
// counting would stop.
void GamePerformanceTracker::Updater::OnCreated() { Scenes::KeepAcrossLoads(GetSceneObject()); }
void GamePerformanceTracker::Updater::Update() { OnUpdate(Time::Delta()); }

void GamePerformanceTracker::SetNewContext(std::string newContext) {
    TrackerState& state = Engine::Slot<TrackerState>();
    const float now = GameTimer::GetTime();
    // One reading of the clock ends the old context and starts the new one, so no time falls
    // between them.
    const Context ended = std::exchange(state.context, {std::move(newContext), now});
    if (std::exchange(state.hasInitialized, true)) {
        AnalyticsCenter::Get().SendGamePlayEvent(std::string(EVENT_NAME), 1, ended.CollectData(now));
    } else {
        SceneObject::Create("GamePerformanceTracker")->AddComponent<Updater>();
    }
}

void GamePerformanceTracker::OnUpdate(float deltaTime) {
    Context& context = Engine::Slot<TrackerState>().context;
    // The limits rise from test to test, so each branch relies on the earlier ones having failed.
    // A frame of 0.05 s is over 0.04 but under 1/15, and counts as slow.
    if (deltaTime <= FAST_FRAME) {
        ++context.fastFrames;
    } else if (deltaTime <= REGULAR_FRAME) {
        ++context.regularFrames;
    } else if (deltaTime <= SLOW_FRAME) {
        ++context.slowFrames;
    } else {
        ++context.verySlowFrames;
    }
}

void GamePerformanceTracker::Log([[maybe_unused]] std::string_view log) {
#ifdef TX_DEBUG_PERFORMANCE
    engine::Log::Info(fmt::format("[GamePerformanceTracker]: {}", log));
#endif
}

}  // namespace analytics

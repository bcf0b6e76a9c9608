#pragma once

#include "analytics/center/event_parameters.h"
#include "engine/scene/component.h"

namespace analytics {

/// Measures the frame rate through named stretches of play, and reports each when the next begins.
class GamePerformanceTracker {
public:
    static constexpr std::string_view EVENT_NAME = "game_performance";

    /// Counts every frame, from the first context to the end of the run.
    class Updater : public Component {
    public:
        static void Describe(Type<Updater>& type);

    private:
        void OnCreated() override;
        void Update() override;
    };

    /// Throws when there is no analytics center to report to; the new context has begun by then.
    static void SetNewContext(std::string newContext);
    static void OnUpdate(float deltaTime);

    static std::string GetTrackingData(const EventParameters& data) { return data.ToString(); }
    /// Says nothing unless the build defines TX_DEBUG_PERFORMANCE.
    static void Log(std::string_view log);
};

}  // namespace analytics

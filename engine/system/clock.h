#pragma once

#include <atomic>
#include <chrono>
#include <optional>

#include "engine/system/time.h"

namespace engine {

/// The state behind `Time`. Only the frame loop moves it.
class Clock {
public:
    Clock();

    void BeginFrame(double seconds);
    /// Enters the next fixed step if one is due; otherwise leaves the last one.
    bool NextFixedStep();
    void Skip(double seconds);

private:
    friend class Time;

    std::optional<WallTime> _virtualStart;
    std::chrono::steady_clock::time_point _realStart = std::chrono::steady_clock::now();
    std::atomic<double> _virtualRealtime = 0;

    double _now = 0;
    double _unscaledNow = 0;
    float _delta = 0;
    float _unscaledDelta = 0;
    std::int64_t _frameCount = 0;
    std::int64_t _fixedSteps = 0;
    bool _inFixedStep = false;
    float _scale = 1;
    int _targetFrameRate = 60;
};

}  // namespace engine

#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The engine's clocks, in seconds. Only `Realtime` and `Wall` may be read from another thread.
class Time {
public:
    static constexpr float FIXED_STEP = 0.02f;
    static constexpr float LONGEST_FRAME = 1.0f / 3;

    /// Scaled game time at the start of this frame; inside a fixed step, that step's time.
    static double Now();
    /// Scaled length of this frame; inside a fixed step, `FIXED_STEP`.
    static float Delta();
    static double UnscaledNow();
    static float UnscaledDelta();
    /// Since the engine started. It also runs within a frame, unless the clock is virtual.
    static double Realtime();
    static WallTime Wall();

    static std::int64_t FrameCount();
    static bool InFixedStep();
    /// How far this frame lies between the last fixed step and the next, from 0 to 1.
    static float FixedStepFraction();

    static float Scale();
    static void SetScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine

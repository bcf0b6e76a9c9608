/*
 * Keeps scaled time, unscaled time and the count of fixed steps in one engine slot, which the
 * `Time` functions read. `BeginFrame` moves time on, then `NextFixedStep` takes the steps that are
 * due until it returns false. In between, `Now` and `Delta` speak of the step, not of the frame.
 */
#include "engine/system/clock.h"

#include "engine/engine.h"
#include "engine/math/scalar.h"

namespace engine {

namespace {

/// In double precision, so that the steps do not drift from the frames.
constexpr double STEP = 0.02;
// Without it, a sum of frames that falls a hair short of a step would put that step off.
constexpr double ROUNDING = 1e-9;

Clock& TheClock() { return Engine::Slot<Clock>(); }

}  // namespace

Clock::Clock() : _virtualStart(Engine::Current().Options().virtualClock) {}

void Clock::BeginFrame(double seconds) {
    // The cap holds for scaled time alone; unscaled time takes the full `seconds`.
    const double scaled = std::min<double>(seconds, Time::LONGEST_FRAME) * _scale;
    ++_frameCount;
    _now += scaled;
    _delta = static_cast<float>(scaled);
    _unscaledDelta = static_cast<float>(seconds);
    Skip(seconds);
}

bool Clock::NextFixedStep() {
    // At a `_now` of 0.05 with no step taken, 0.02 and 0.04 are due and 0.06 is not.
    _inFixedStep = static_cast<double>(_fixedSteps + 1) * STEP <= _now + ROUNDING;
    if (_inFixedStep) ++_fixedSteps;
    return _inFixedStep;
}

void Clock::Skip(double seconds) {
    _unscaledNow += seconds;
    _virtualRealtime = _unscaledNow;
}

double Time::Now() {
    const Clock& clock = TheClock();
    return clock._inFixedStep ? static_cast<double>(clock._fixedSteps) * STEP : clock._now;
}

float Time::Delta() {
    const Clock& clock = TheClock();
    return clock._inFixedStep ? FIXED_STEP : clock._delta;
}

double Time::UnscaledNow() { return TheClock()._unscaledNow; }
float Time::UnscaledDelta() { return TheClock()._unscaledDelta; }

double Time::Realtime() {
    const Clock& clock = TheClock();
    if (clock._virtualStart) return clock._virtualRealtime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - clock._realStart).count();
}

WallTime Time::Wall() {
    using namespace std::chrono;
    const Clock& clock = TheClock();
    if (clock._virtualStart) return *clock._virtualStart + round<milliseconds>(duration<double>(Realtime()));
    return time_point_cast<milliseconds>(system_clock::now());
}

std::int64_t Time::FrameCount() { return TheClock()._frameCount; }
bool Time::InFixedStep() { return TheClock()._inFixedStep; }

float Time::FixedStepFraction() {
    const Clock& clock = TheClock();
    // At 0.05 after two steps this is 2.5 less 2, so 0.5.
    return Clamp01(static_cast<float>(clock._now / STEP - static_cast<double>(clock._fixedSteps)));
}

float Time::Scale() { return TheClock()._scale; }
// Negative scales and NaN fail the comparison and give 0.
void Time::SetScale(float scale) { TheClock()._scale = scale > 0 ? std::min(scale, 100.0f) : 0; }
int Time::TargetFrameRate() { return TheClock()._targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { TheClock()._targetFrameRate = framesPerSecond; }

}  // namespace engine

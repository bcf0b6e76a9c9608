/*
 * Measures the frame rate over fixed stretches of real time and writes it to a text, coloured by
 * value. Activation starts the routine for testers and switches the object off for everyone else.
 */
#include "devtools/editor/fps_counter.h"

#include <cmath>

#include "core/services/tarvexer_checker.h"
#include "core/toolkit/device_detector.h"
#include "engine/system/time.h"
#include "engine/ui/text.h"

namespace devtools {

void FPSCounter::Describe(Type<FPSCounter>& type) {
    type.Name("Tarvex.InGame.Editor.FPSCounter")
        .Field("_frequency", &FPSCounter::_frequency, AtLeast{0, "a time cannot be negative"})
        .Sibling("_text", &FPSCounter::_text);
}

// The highest limit must be tested first. The input is already rounded, so a measured 49.6 arrives
// as 50 and shows green.
Color FPSCounter::GetTextColor(int fps) {
    if (fps >= 50) return Color::FromBytes(0x27, 0xAE, 0x60);
    if (fps >= 30) return Color::FromBytes(0xF2, 0xC9, 0x4C);
    return Color::FromBytes(0xEB, 0x57, 0x57);
}

void FPSCounter::OnActivated() {
    if (!core::TarvexerChecker::IsTarvexer()) {
        GetSceneObject().SetActive(false);
        return;
    }
    // Sets the position outright rather than shifting it, so repeated activation does not move the
    // counter further down.
    if (core::DeviceIdentifier::HasNotch()) RectTransform::Of(*this).SetAnchoredPosition({0, -120});
    StartRoutine(FPSCount());
}

Routine FPSCounter::FPSCount() {
    // Both start values are read before the first wait, so the first figure covers a full period.
    _lastFrameCount = Time::FrameCount();
    _lastTime = Time::Realtime();
    co_await WaitForRealSeconds(_frequency);
    while (true) {
        const double elapsed = Time::Realtime() - _lastTime;
        const int fps =
            elapsed > 0
                ? static_cast<int>(std::nearbyint(static_cast<double>(Time::FrameCount() - _lastFrameCount) / elapsed))
                : 0;
        if (_text) {
            _text->SetText(std::to_string(fps));
            _text->SetColor(GetTextColor(fps));
        }
        _lastFrameCount = Time::FrameCount();
        _lastTime = Time::Realtime();
        co_await WaitForRealSeconds(_frequency);
    }
}

}  // namespace devtools

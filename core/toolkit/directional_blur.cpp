/*
 * Drives a blur shader from a progress that may be smoothed over time. Set-up writes the screen
 * density once, and each later write of properties advances the smoothing and sends the scaled
 * result.
 */
#include "core/toolkit/directional_blur.h"

#include "engine/math/damping.h"
#include "engine/system/log.h"
#include "engine/system/screen.h"
#include "engine/system/time.h"

namespace core {

void DirectionalBlur::Describe(Type<DirectionalBlur>& type) {
    type.Name("FX.DirectionalBlur")
        .Base<ScreenEffect>()
        .Field("smoothTime", &DirectionalBlur::smoothTime, AtLeast{0, "a time cannot be negative"})
        .Field("blurStrength", &DirectionalBlur::blurStrength, AtLeast{0, "a force cannot be negative"})
        .Field("ScreenSpaceCenter", &DirectionalBlur::ScreenSpaceCenter);
}

float DirectionalBlur::Dpi() { return Screen::Dpi() > 0 ? Screen::Dpi() : DefaultDpi; }

void DirectionalBlur::OnCreated() {
    // Returning before the base set-up means `material` is not touched without a supported shader.
    if (!shader || !shader->IsSupported()) {
        SetEnabled(false);
        Log::Error("Shader not supported");
        return;
    }
    ScreenEffect::OnCreated();
    material->SetFloat("_ScreenDensity", Dpi());
}

void DirectionalBlur::WriteProperties(PropertyBlock& properties) {
    // A zero `smoothTime` jumps straight to `Progress`; otherwise `progressVelocity` carries the
    // damping's speed between calls.
    actualProgress =
        smoothTime > 0 ? SmoothDamp(actualProgress, Progress, progressVelocity, smoothTime, Time::Delta()) : Progress;
    properties.SetVector("_Center", ScreenSpaceCenter);
    properties.SetFloat("_Progress", actualProgress * blurStrength * Dpi());
}

}  // namespace core

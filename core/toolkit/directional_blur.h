#pragma once

#include "core/toolkit/screen_effect.h"

namespace core {

/// Streaks the picture towards a point. It switches itself off where its shader does not work.
class DirectionalBlur : public ScreenEffect {
public:
    static constexpr float DefaultDpi = 458;

    static void Describe(Type<DirectionalBlur>& type);
    /// The screen's, or the default when it reports none.
    static float Dpi();

    /// About how many seconds the blur takes to follow `Progress`.
    float smoothTime = 0;
    float blurStrength = 0;
    Vec2 ScreenSpaceCenter;

protected:
    void OnCreated() override;
    void WriteProperties(PropertyBlock& properties) override;

private:
    float actualProgress = 0;
    float progressVelocity = 0;
};

}  // namespace core

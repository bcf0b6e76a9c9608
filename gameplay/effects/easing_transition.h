#pragma once

#include "core/toolkit/easings.h"
#include "engine/ui/image.h"
#include "gameplay/layer.h"

namespace gameplay {

/// How a collected icon scatters and then homes in, in pixels and real seconds.
struct Flight2D {
    static void Describe(Type<Flight2D>& type);

    Easings::EasingFunctions easingRadius = Easings::EasingFunctions::Linear;
    float minRadius = 0;
    float maxRadius = 0;
    float radiusDuration = 0;
    Easings::EasingFunctions easingMove = Easings::EasingFunctions::Linear;
    float moveDuration = 0;
};

/// One icon that scatters from a screen position, flies to another, and is destroyed.
class EasingTransition : public Component, public Flight2D {
public:
    static void Describe(Type<EasingTransition>& type);

    Vec3 startingPos;
    Vec3 targetPos;
    float delayToStart = 0;

protected:
    void OnCreated() override;
    void OnStarted() override { StartRoutine(Fly()); }

private:
    Routine Fly();
    Routine Move(Vec3 from, Vec3 to, float seconds, Easings::EasingFunctions easing);

    Ref<Image> img;
};

}  // namespace gameplay

#pragma once

#include "engine/tween/tween.h"
#include "gameplay/effects/effect.h"

namespace gameplay {

/// Swells and shrinks back.
class BumpEffect : public Effect {
public:
    /// The shares of `bumpTime` for the way up and the way back.
    static constexpr float BUMP_COEF = 0.3f;
    static constexpr float BACK_COEF = 0.7f;

    static void Describe(Type<BumpEffect>& type);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void DoTrigger() override;

private:
    float bumpScale = 1.2f;
    float bumpTime = 0.1f;
    /// Unset: its own. The scale of rest is always that of the effect's own object.
    Ref<Transform> toBump;

    Vec3 _initialScale{1};
    Tween _sequence;
};

}  // namespace gameplay

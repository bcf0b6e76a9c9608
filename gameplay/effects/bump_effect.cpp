/*
 * Plays a scale tween on each trigger, up from the rest scale and back to it. OnCreated records
 * that rest scale, and the later steps are all multiples of it.
 */
#include "gameplay/effects/bump_effect.h"

namespace gameplay {

void BumpEffect::Describe(Type<BumpEffect>& type) {
    type.Name("Effects.BumpEffect")
        .Base<Effect>()
        .Field("bumpScale", &BumpEffect::bumpScale)
        .Field("bumpTime", &BumpEffect::bumpTime, AtLeast{0, "a time cannot be negative"})
        .Field("toBump", &BumpEffect::toBump);
}

void BumpEffect::OnCreated() {
    if (!toBump) toBump = GetTransform();
    _initialScale = GetTransform().LocalScale();
}

void BumpEffect::OnActivated() { Tween::On(toBump).Scale(_initialScale, 0); }

void BumpEffect::DoTrigger() {
    if (!toBump) return;
    // A killed bump can leave the object half swollen, so the new sequence opens with a
    // zero-length step to rest. With the defaults it grows to 1.2 times in 0.03 seconds and
    // returns in 0.07.
    _sequence.Kill();
    _sequence = Tween::On(toBump)
                    .Scale(_initialScale, 0)
                    .Scale(_initialScale * bumpScale, bumpTime * BUMP_COEF)
                    .Scale(_initialScale, bumpTime * BACK_COEF);
}

}  // namespace gameplay

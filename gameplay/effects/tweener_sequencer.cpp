/*
 * Updates the started tweens each frame and drops those that complete or throw. The _listed flag
 * of a tween mirrors its presence in _tweens, which makes a second add or a second removal
 * harmless.
 */
#include "gameplay/effects/tweener_sequencer.h"

#include "engine/system/time.h"

namespace gameplay {

void TweenerSequencer::Describe(Type<TweenerSequencer>& type) {
    type.Name("Utils.Tweener.TweenerSequencer").Base<LudexSingleton>();
}

void TweenerSequencer::AddTween(const std::shared_ptr<ATween>& tween) {
    if (!std::exchange(tween->_listed, true)) _tweens.push_back(tween);
}

void TweenerSequencer::RemoveTween(ATween& tween) {
    if (!std::exchange(tween._listed, false)) return;
    std::erase_if(_tweens, [&](const auto& each) { return each.get() == &tween; });
}

void TweenerSequencer::Update() {
    // The copy shares ownership, so a tween that is removed during the walk stays alive until the
    // walk is cleared.
    _walk.assign(_tweens.rbegin(), _tweens.rend());
    for (const std::shared_ptr<ATween>& tween : _walk) {
        // A tween updated earlier in this walk may have removed this one.
        if (!tween->_listed) continue;
        try {
            tween->Update(Time::Delta());
            if (tween->State() == ATween::STATE::COMPLETED) RemoveTween(*tween);
        } catch (...) {
            // One failing tween does not stop the others, and its removal keeps it from throwing
            // again each frame.
            LogCurrentException(tween->_subject ? *tween->_subject : *this);
            RemoveTween(*tween);
        }
    }
    _walk.clear();
}

}  // namespace gameplay

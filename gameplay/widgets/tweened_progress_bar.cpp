/*
 * Shows progress as the widths of two fills, measured against the background. `SetProgress` puts
 * one fill at the new width at once and starts a routine that brings the other after it.
 * `_currentTweenValue` hands the follower's width from one routine to the next, so a change in
 * mid-animation goes on from where it stood. Fitting to a new size ends the animation at the last
 * progress set.
 */
#include "gameplay/widgets/tweened_progress_bar.h"

#include "engine/system/time.h"

namespace gameplay {

void TweenedProgressBar::Describe(Type<TweenedProgressBar>& type) {
    type.Name("TarvexTweenedProgressBar.TweenedProgressBar")
        .ExecutionOrder(-1000)
        .Field("_tweenDuration", &TweenedProgressBar::_tweenDuration, AtLeast{0, "a time cannot be negative"})
        .Field("_delayTweenDuration", &TweenedProgressBar::_delayTweenDuration, AtLeast{0, "a time cannot be negative"})
        .Field("_reverse", &TweenedProgressBar::_reverse)
        .Field("_background", &TweenedProgressBar::_background)
        .Field("_instantProgress", &TweenedProgressBar::_instantProgress)
        .Field("_tweenedProgress", &TweenedProgressBar::_tweenedProgress);
}

void TweenedProgressBar::UpdateInitialSize() {
    // Pivot and anchors share one edge, so a change of width moves only the opposite end, and the
    // size delta is the size itself.
    const Vec2 edge(_reverse ? 1 : 0, 0.5f);
    _initialProgressSize = _background->Size();
    for (const Ref<RectTransform>& fill : {_instantProgress, _tweenedProgress}) {
        fill->SetPivot(edge);
        fill->SetAnchors(Anchors::Point(edge));
        fill->SetSizeDelta(_initialProgressSize);
    }
    ForceProgress(_progressValue);
}

// Uses the value as given, so callers keep it within 0..1.
void TweenedProgressBar::ForceProgress(float value) {
    _tweenBarRoutine.Stop();
    _progressValue = value;
    SetTweenedWidth(*_tweenedProgress, _initialProgressSize.x * value);
    // The front fill shows the value alone; `SetProgress` widens this one again before a loss.
    _instantProgress->SetSize(HORIZONTAL, 0);
}

void TweenedProgressBar::SetProgress(float value) {
    value = Clamp01(value);
    const float width = _initialProgressSize.x * value;
    // An unchanged value counts as no gain.
    const bool gain = value > std::exchange(_progressValue, value);
    const Ref<RectTransform>& following = gain ? _tweenedProgress : _instantProgress;
    (gain ? _instantProgress : _tweenedProgress)->SetSize(HORIZONTAL, width);

    _tweenBarRoutine.Stop();
    // On a bar 200 wide, a fall from 0.8 to 0.5 puts the front fill at 100 and the back one at
    // 160, to shrink to 100 after the delay. Without a duration the follower lands at once.
    SetTweenedWidth(*following, _tweenDuration > 0 ? _currentTweenValue : width);
    if (_tweenDuration > 0) _tweenBarRoutine = StartRoutine(CatchUp(following, width));
}

Routine TweenedProgressBar::CatchUp(Ref<RectTransform> fill, float to) {
    const float from = _currentTweenValue;
    co_await WaitForSeconds(_delayTweenDuration);
    for (float share = 0; share < 1; share += Time::Delta() / _tweenDuration) {
        SetTweenedWidth(*fill, Lerp(from, to, share));
        co_await NextFrame();
    }
    // The loop ends before drawing a share of 1 or more, so this sets the exact width: 0.05-second
    // frames over 0.2 seconds draw 0, 0.25, 0.5 and 0.75, then this.
    SetTweenedWidth(*fill, to);
}

void TweenedProgressBar::SetTweenedWidth(RectTransform& fill, float width) {
    _currentTweenValue = width;
    fill.SetSize(HORIZONTAL, width);
}

}  // namespace gameplay

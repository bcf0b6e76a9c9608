#pragma once

#include "engine/ui/rect_transform.h"
#include "gameplay/layer.h"

namespace gameplay {

/// A bar with two fills. One jumps to a new value and the other follows, so that a gain or a loss shows for a moment.
class TweenedProgressBar : public Component, public IRectSizeHandler {
public:
    static void Describe(Type<TweenedProgressBar>& type);

    float Progress() const { return _progressValue; }
    /// Clamps it to 0..1 and animates.
    void SetProgress(float value);
    /// At once.
    void ForceProgress(float value);

    float TweenDuration() const { return _tweenDuration; }
    /// The fill is still on its way, after its delay, to the progress last set.
    bool IsTweening() const { return _tweenBarRoutine.IsRunning(); }
    void SetTweenDuration(float seconds) { _tweenDuration = seconds; }

    /// Fits the fills to the background.
    void UpdateInitialSize();
    void OnRectSizeChanged() override { UpdateInitialSize(); }

protected:
    void OnCreated() override { UpdateInitialSize(); }
    void OnStarted() override { UpdateInitialSize(); }

private:
    Routine CatchUp(Ref<RectTransform> fill, float to);
    void SetTweenedWidth(RectTransform& fill, float width);

    float _tweenDuration = 0.2f;
    float _delayTweenDuration = 0.2f;
    /// The fills grow from the right.
    bool _reverse = false;
    Ref<RectTransform> _background;
    /// Behind: it shows a gain at once, and lags behind a loss.
    Ref<RectTransform> _instantProgress;
    /// In front.
    Ref<RectTransform> _tweenedProgress;

    Vec2 _initialProgressSize;
    float _progressValue = 0;
    /// The width last given to whichever fill is catching up.
    float _currentTweenValue = -1;
    RoutineHandle _tweenBarRoutine;
};

}  // namespace gameplay

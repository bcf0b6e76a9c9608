/*
 * Counts a label from one amount to another in a routine. `StartTween` shows the old amount at
 * once, then the routine waits, writes evenly spaced values with a bump and an event for each, and
 * ends on the exact target. `ForceAmount` stops a running count before it writes, so two counts
 * never compete for the label.
 */
#include "game/ui/amount_tweener.h"

#include "game/ui/big_number_displayer.h"

namespace game {

void AmountTweener::Describe(Type<AmountTweener>& type) {
    type.Name("UI.AmountTweener")
        .Field("amountText", &AmountTweener::amountText)
        .Field("toBumpList", &AmountTweener::toBumpList)
        .Field("coinsTweenTime", &AmountTweener::coinsTweenTime, AtLeast{0, "a time cannot be negative"})
        .Field("bumpScale", &AmountTweener::bumpScale)
        .Field("maxSteps", &AmountTweener::maxSteps, AtLeast{0, "a count cannot be negative"})
        .Field("textPrefix", &AmountTweener::textPrefix)
        .Field("textSuffix", &AmountTweener::textSuffix);
}

void AmountTweener::OnCreated() {
    if (amountText) _initialAmountTextScale = amountText->GetTransform().LocalScale();
}

void AmountTweener::UpdateText(int amount) {
    if (amountText) amountText->SetText(textPrefix + BigNumberDisplayer::Display(amount) + textSuffix);
}

void AmountTweener::ForceAmount(int amount, bool bumpTween) {
    _tweenRoutine.Stop();
    UpdateText(amount);
    if (bumpTween) BumpTween();
}

void AmountTweener::BumpTween() {
    if (_bump.IsPlaying()) return;
    for (const Ref<Transform>& toBump : toBumpList) {
        // The handle of the last tween stands for the whole list, as all start together and take
        // the same 0.2 seconds.
        _bump =
            Tween::On(toBump).Scale(_initialAmountTextScale * bumpScale, 0.06f).Scale(_initialAmountTextScale, 0.14f);
    }
}

void AmountTweener::StartTween(int prevAmount, int targetAmount, float delay) {
    // No routine runs on a hidden object, which must still be right when it is shown.
    if (!GetSceneObject().IsActiveInHierarchy()) return ForceAmount(targetAmount, false);
    ForceAmount(prevAmount, true);
    _tweenRoutine = StartRoutine(TweenRoutine(prevAmount, targetAmount, delay));
}

Routine AmountTweener::TweenRoutine(int prevAmount, int targetAmount, float delay) {
    co_await WaitForSeconds(delay);
    // Widened before subtracting, since two distant amounts can differ by more than an `int`
    // holds.
    const std::int64_t delta = std::int64_t{targetAmount} - prevAmount;
    // An unchanged amount raises no event, and leaving here keeps `steps` from being 0 in the
    // division below.
    if (delta == 0) co_return;

    // No step is smaller than one unit: a change of 3 takes 3 steps even when `maxSteps` is 10.
    const std::int64_t steps = std::min<std::int64_t>(std::max(maxSteps, 1), std::abs(delta));
    for (std::int64_t step = 1; step <= steps; ++step) {
        // The division drops the remainder: from 0 to 25 in 10 steps, the label climbs by 2 up to
        // 20, and the write after the loop brings it to 25.
        UpdateText(static_cast<int>(prevAmount + delta / steps * step));
        BumpTween();
        stepCoinEvent.Invoke();
        co_await WaitForSeconds(coinsTweenTime / static_cast<float>(steps));
    }
    UpdateText(targetAmount);
    // Raised once more for the final amount, so 10 steps give 11 of these events.
    stepCoinEvent.Invoke();
    tweenCompletedEvent.Invoke(targetAmount);
}

}  // namespace game

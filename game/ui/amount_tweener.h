#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/layer.h"

namespace game {

/// A number that counts from an old value to a new one in a few steps, with a bump at each.
class AmountTweener : public Component {
public:
    enum class STATE { IDLE, TWEENING };

    static void Describe(Type<AmountTweener>& type);

    STATE State() const { return _tweenRoutine.IsRunning() ? STATE::TWEENING : STATE::IDLE; }
    void SetTextSuffix(std::string suffix) { textSuffix = std::move(suffix); }

    /// These two take the place of a count that is running.
    void StartTween(int prevAmount, int targetAmount, float delay);
    void ForceAmount(int amount, bool bumpTween);

    void UpdateText(int amount);
    /// Dropped while a bump is running.
    void BumpTween();

    /// With the final amount.
    Event<int> tweenCompletedEvent;
    Event<> stepCoinEvent;

protected:
    void OnCreated() override;

private:
    Routine TweenRoutine(int prevAmount, int targetAmount, float delay);

    Ref<Text> amountText;
    /// Each is bumped around the scale of the label, not its own.
    std::vector<Ref<Transform>> toBumpList;
    /// Of all the steps together.
    float coinsTweenTime = 0.5f;
    float bumpScale = 1.6f;
    int maxSteps = 10;
    std::string textPrefix;
    std::string textSuffix;

    Vec3 _initialAmountTextScale{1};
    Tween _bump;
    RoutineHandle _tweenRoutine;
};

}  // namespace game

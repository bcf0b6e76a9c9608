#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/layer.h"

namespace game {

class AmountTweener;
class ResourceRewardData;

/// A resource's icon and an amount: what a hero holds, or what a recipe still lacks.
class InventoryUIItem : public Component {
public:
    static constexpr int NO_MAX = -1;

    static void Describe(Type<InventoryUIItem>& type);

    const Ref<Image>& Icon() const { return _icon; }
    int CurrentAmount() const { return _currentAmount; }

    /// With a `maxAmount` above 0, the row shows how much of that is missing.
    void Init(const Ref<ResourceRewardData>& kind, int initialAmount, int maxAmount);
    void UpdateAmount(int newAmount, bool tween);

private:
    Ref<Text> _amountText;
    Ref<Image> _icon;
    Ref<AmountTweener> _amountTweener;

    int _currentAmount = 0;
    int _maxAmount = NO_MAX;
};

}  // namespace game

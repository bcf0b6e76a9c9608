#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/layer.h"

namespace game {

class CurrencyData;
class ResourceRewardData;

/// One row of the price board: ten units of a resource, and what they fetch.
class MarketUIItem : public Component {
public:
    static constexpr int AMOUNT = 10;

    static void Describe(Type<MarketUIItem>& type);

    void Init(const CurrencyData& currency, const Ref<ResourceRewardData>& kind);

private:
    Ref<Text> _resourceText;
    Ref<Image> _resourceImage;
    Ref<Text> _currencyText;
    Ref<Image> _currencyIcon;
};

}  // namespace game

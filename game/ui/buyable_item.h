#pragma once

#include <string>

#include "engine/scene/callback.h"
#include "game/layer.h"

namespace game {

/// One offer on a buy button.
struct BuyableItem {
    using BuyCallbackDelegate = Callback<const BuyableItem&>;

    std::string title;
    /// In coins. Taking them is up to the callback.
    int price = 0;
    BuyCallbackDelegate buyCallback;
};

}  // namespace game

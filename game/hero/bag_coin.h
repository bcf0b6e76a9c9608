#pragma once

#include "game/layer.h"
#include "gameplay/pool/poolable_object.h"

namespace game {

/// A loose coin in a soft bag.
class BagCoin : public PoolableObject {
public:
    static void Describe(Type<BagCoin>& type);
};

}  // namespace game

/*
 * Registers the coin type, which takes its behaviour from PoolableObject.
 */
#include "game/hero/bag_coin.h"

namespace game {

void BagCoin::Describe(Type<BagCoin>& type) { type.Name("Hero.Behaviour.BagCoin").Base<PoolableObject>(); }

}  // namespace game

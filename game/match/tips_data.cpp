/*
 * Describes the tips asset, whose texts are exposed as the field `tips`.
 */
#include "game/match/tips_data.h"

#include "core/services/dependency.h"

namespace game {

void TipsData::Describe(Type<TipsData>& type) {
    type.Name("Data.Game.TipsData").Mark(Dependency{}).Field("tips", &TipsData::tips);
}

}  // namespace game

/*
 * Registers the data of a soldier kind under fixed names: its price, its looks, its reaches and
 * its blows, with a lower limit on most numbers. The two references to the set and the purchase
 * data are injected, while the rest are plain fields.
 */
#include "game/units/unit_data.h"

#include "engine/types/field_limits.h"
#include "game/resources/resource_reward_data.h"
#include "game/units/unit_controller.h"

namespace game {

// Reaches come in two forms. `lookAtCharacterDirectionDist` is already squared, so 5 means about
// 2.24 units, whereas the states square `attackRange` themselves, so 1.5 becomes 2.25. Zero is
// excluded for `attackDuration`, since every update of an attack would then count as the end of
// its cycle.
void UnitData::Describe(Type<UnitData>& type) {
    type.Name("Unit.Data.UnitData")
        .Inject("_unitDataSet", &UnitData::_unitDataSet)
        .Inject("_buyData", &UnitData::_buyData)
        .Field("unitControllerTemplate", &UnitData::unitControllerTemplate)
        .Field("resourceRewardData", &UnitData::resourceRewardData)
        .Field("amount", &UnitData::amount, AtLeast{0, "a price cannot be negative"})
        .Field("image", &UnitData::image)
        .Field("icon", &UnitData::icon)
        .Field("unitName", &UnitData::unitName)
        .Field("countWeight", &UnitData::countWeight)
        .Field("lookAtCharacterDirectionDist", &UnitData::lookAtCharacterDirectionDist,
               AtLeast{0, "a reach cannot be negative"})
        .Field("rotationSpeed", &UnitData::rotationSpeed, AtLeast{0, "a speed cannot be negative"})
        .Field("backToPositionRange", &UnitData::backToPositionRange, AtLeast{0, "a reach cannot be negative"})
        .Field("attackRange", &UnitData::attackRange, AtLeast{0, "a reach cannot be negative"})
        .Field("attackDuration", &UnitData::attackDuration, Above{0, "a blow that takes no time cannot land"})
        .Field("hitAttackTime", &UnitData::hitAttackTime, AtLeast{0, "a time cannot be negative"})
        .Field("damage", &UnitData::damage, AtLeast{0, "a blow cannot heal"})
        .Field("buildingDamage", &UnitData::buildingDamage, AtLeast{0, "a blow cannot heal"})
        .Field("pushbackerData", &UnitData::pushbackerData);
}

Ref<GenericDataSet<UnitData>> UnitData::DataSet() const { return _unitDataSet; }

void UnitDataSet::Describe(Type<UnitDataSet>& type) { type.Name("Unit.Data.UnitDataSet").Base<GenericDataSet>(); }

}  // namespace game

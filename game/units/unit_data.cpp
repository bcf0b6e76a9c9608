#include "game/units/unit_data.h"

#include "engine/types/field_limits.h"
#include "game/resources/resource_reward_data.h"
#include "game/units/unit_controller.h"

namespace game {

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
        .Field("lookAtCharacterDirectionDist", &UnitData::lookAtCharacterDirectionDist)
        .Field("rotationSpeed", &UnitData::rotationSpeed)
        .Field("backToPositionRange", &UnitData::backToPositionRange)
        .Field("attackRange", &UnitData::attackRange)
        .Field("attackDuration", &UnitData::attackDuration)
        .Field("hitAttackTime", &UnitData::hitAttackTime)
        .Field("damage", &UnitData::damage)
        .Field("buildingDamage", &UnitData::buildingDamage)
        .Field("pushbackerData", &UnitData::pushbackerData);
}

Ref<GenericDataSet<UnitData>> UnitData::DataSet() const { return _unitDataSet; }

void UnitDataSet::Describe(Type<UnitDataSet>& type) { type.Name("Unit.Data.UnitDataSet").Base<GenericDataSet>(); }

}  // namespace game

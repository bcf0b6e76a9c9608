/*
 * Keeps, for each army, a map from soldier to target, and answers how many there are and where
 * they lie on average.
 */
#include "game/units/runtime_target_data.h"

#include "game/units/unit_controller.h"

namespace game {

void RuntimeTargetData::Describe(Type<RuntimeTargetData>& type) { type.Name("Unit.Data.RuntimeTargetData"); }

void RuntimeTargetData::AddTarget(const Ref<UnitController>& unit, const Ref<Transform>& target) {
    _unitControllers[unit->GetArmyData()].try_emplace(unit, target);
}

void RuntimeTargetData::RemoveTarget(const Ref<UnitController>& unit) {
    // The soldier is looked up under its present army, so it must still belong to the army it had
    // when the target was added.
    const auto targets = _unitControllers.find(unit->GetArmyData());
    if (targets != _unitControllers.end()) targets->second.erase(unit);
}

Vec3 RuntimeTargetData::GetAveragePosition(const Ref<ArmyData>& army) const {
    const auto targets = _unitControllers.find(army);
    if (targets == _unitControllers.end()) return {};
    Vec3 sum;
    float count = 0;
    for (const auto& [unit, target] : targets->second) {
        if (!target) continue;
        // A target shared by soldiers counts once for each: two on x = 0 and one on x = 6 average
        // to 2.
        sum += target->Position();
        ++count;
    }
    return sum / std::max(count, 1.0f);
}

int RuntimeTargetData::GetCount(const Ref<ArmyData>& army) const {
    const auto targets = _unitControllers.find(army);
    return targets == _unitControllers.end() ? 0 : static_cast<int>(targets->second.size());
}

}  // namespace game

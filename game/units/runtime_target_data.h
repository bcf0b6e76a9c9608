#pragma once

#include <map>

#include "engine/content/data_asset.h"
#include "engine/scene/transform.h"
#include "game/layer.h"

namespace game {

class UnitController;
class ArmyData;

/// What the soldiers of each army have set out to attack.
class RuntimeTargetData : public DataAsset {
public:
    static void Describe(Type<RuntimeTargetData>& type);

    /// A soldier's first target stays until it is removed.
    void AddTarget(const Ref<UnitController>& unit, const Ref<Transform>& target);
    void RemoveTarget(const Ref<UnitController>& unit);
    /// Of the targets that still exist; zero without any.
    Vec3 GetAveragePosition(const Ref<ArmyData>& army) const;
    /// It counts destroyed targets too.
    int GetCount(const Ref<ArmyData>& army) const;
    void Clear() { _unitControllers.clear(); }

private:
    std::map<Ref<ArmyData>, std::map<Ref<UnitController>, Ref<Transform>>> _unitControllers;
};

}  // namespace game

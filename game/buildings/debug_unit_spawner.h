#pragma once

#include "engine/scene/transform.h"
#include "game/layer.h"

namespace game {

class ArmyController;
class UnitData;

/// Gives a hero a crowd for free shortly after the start, for trying things out.
class DebugUnitSpawner : public Component {
public:
    static void Describe(Type<DebugUnitSpawner>& type);

    void Spawn();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    int _toSpawn = 100;
    /// In seconds.
    float _delay = 1;
    Ref<UnitData> _unitData;
    Ref<ArmyController> _toFollow;
    Ref<Transform> _toFollowRotate;
};

}  // namespace game

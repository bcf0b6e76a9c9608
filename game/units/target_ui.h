#pragma once

#include "game/layer.h"
#include "gameplay/entities/entity_behavior.h"

namespace game {

class ArmyController;
class RuntimeTargetData;

/// Floats a marker from a hero to the middle of what its soldiers are attacking.
class TargetUI : public EntityBehavior {
public:
    static constexpr int CHECK_FRAMES_COUNT = 10;

    static void Describe(Type<TargetUI>& type);

    /// Puts the marker over the hero.
    void ResetPosition();

protected:
    void OnCreated() override;

private:
    void Update() override;
    void CheckTargets();

    /// The share of the way that the marker covers in a second.
    float _lerpSpeed = 10;
    /// The marker.
    Ref<Transform> _target;
    Ref<RuntimeTargetData> _runtimeTargetData;

    Ref<ArmyController> _armyController;
    int _checkFramesCount = 0;
    Vec3 _averagePosition;
    float _initialY = 0;
};

}  // namespace game

/*
 * Creates one batch of units `_delay` seconds after the start, scatters them around this object
 * and has them all follow the same army controller. `OnCreated` checks the references, `OnStarted`
 * sets the timer, and `Spawn` does the work.
 */
#include "game/buildings/debug_unit_spawner.h"

#include "core/toolkit/sequence.h"
#include "engine/math/random.h"
#include "game/army/army_controller.h"
#include "game/units/unit_controller.h"

namespace game {
namespace {

constexpr float SCATTER_RADIUS = 5;

}  // namespace

void DebugUnitSpawner::Describe(Type<DebugUnitSpawner>& type) {
    type.Name("UnitBuilder.Behaviour.DebugUnitSpawner")
        .Field("_toSpawn", &DebugUnitSpawner::_toSpawn, AtLeast{0, "a count cannot be negative"})
        .Field("_delay", &DebugUnitSpawner::_delay, AtLeast{0, "a time cannot be negative"})
        .Field("_unitData", &DebugUnitSpawner::_unitData)
        .Field("_toFollow", &DebugUnitSpawner::_toFollow)
        .Field("_toFollowRotate", &DebugUnitSpawner::_toFollowRotate)
        .Method("Spawn", &DebugUnitSpawner::Spawn);
}

void DebugUnitSpawner::OnCreated() {
    Require(_unitData, "_unitData");
    Require(_toFollow, "_toFollow");
    // This reference is optional: when it is left empty, the army controller's own transform is
    // used.
    if (!_toFollowRotate) _toFollowRotate = _toFollow->RotateTransform();
}

void DebugUnitSpawner::OnStarted() { Sequence::Run({this, &DebugUnitSpawner::Spawn}, _delay); }

void DebugUnitSpawner::Spawn() {
    // The army controller may have gone while the delay ran.
    if (!_toFollow) return;
    for (int i = 0; i < _toSpawn; ++i) {
        const Ref<UnitController> unit = Instantiate(_unitData->unitControllerTemplate, {.parent = GetTransform()});
        // The random point lies within a unit sphere, so a unit lands at most 5 local units from
        // the spawner.
        unit->GetTransform().SetLocalPosition(Flat(Random().InsideUnitSphere()) * SCATTER_RADIUS);
        unit->Init(_toFollow, _toFollowRotate);
    }
}

}  // namespace game

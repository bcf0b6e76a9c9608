/*
 * Describes a formation anchor's one field, the kind of unit it serves, and requires it on
 * creation.
 */
#include "game/army/transform_formation.h"

#include "game/units/unit_data.h"

namespace game {

void TransformFormation::Describe(Type<TransformFormation>& type) {
    type.Name("Army.Behaviour.TransformFormation").Field("_unitData", &TransformFormation::_unitData);
}

void TransformFormation::OnCreated() { Require(_unitData, "_unitData"); }

}  // namespace game

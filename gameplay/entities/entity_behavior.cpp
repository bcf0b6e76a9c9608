/*
 * Ties a behaviour to an entity among its ancestors and compares behaviours through it.
 */
#include "gameplay/entities/entity_behavior.h"

namespace gameplay {

void EntityBehavior::Describe(Type<EntityBehavior>& type) {
    type.Name("TarvexHealth.Entity.EntityBehavior").Ancestor("_entity", &EntityBehavior::_entity);
}

bool EntityBehavior::Equals(const Object* other) const {
    // The exact class is compared first, which makes the cast valid and keeps a null or a
    // different kind of part unequal.
    return other && typeid(*other) == typeid(*this) && Equals(static_cast<const EntityBehavior&>(*other));
}

void EntityBehavior::OnCreated() {
    // EntityID and EntityTransform use the entity without a check, so a behaviour without one is
    // stopped here.
    if (!_entity) throw ArgumentError("EntityBehavior " + Name() + " => parent entity not found");
}

}  // namespace gameplay

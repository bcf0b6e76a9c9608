/*
 * Keeps the list of behaviours that belong to an entity and finds them by type name or by exact
 * type. Loading fills the list from the children, and the start announces the entity on its init
 * channel if there is one. The list holds one entry for each type name added here: the first comes
 * in, and later ones are passed over.
 */
#include "gameplay/entities/entity.h"

#include "gameplay/entities/entity_behavior.h"

namespace gameplay {

void Entity::TypeToBehavior::Describe(Type<TypeToBehavior>& type) {
    type.Name("TarvexHealth.Entity.Entity+TypeToBehavior")
        .Field("typeName", &TypeToBehavior::typeName)
        .Field("entityBehavior", &TypeToBehavior::entityBehavior);
}

void Entity::Describe(Type<Entity>& type) {
    type.Name("TarvexHealth.Entity.Entity")
        .SiblingScope()
        .Inject("_entityInitEvent", &Entity::_entityInitEvent)
        .Field("_entityBehaviors", &Entity::_entityBehaviors);
}

void Entity::AddEntityBehavior(EntityBehavior& behavior) {
    const std::string& typeName = behavior.GetType().name;
    if (!GetTypeToBehavior(typeName)) _entityBehaviors.push_back({typeName, behavior});
}

// Null if the name is not listed. The result points into the vector, so use it before another
// behaviour is added, which may move the entries.
const Entity::TypeToBehavior* Entity::GetTypeToBehavior(std::string_view typeName) const {
    const auto found = std::ranges::find(_entityBehaviors, typeName, &TypeToBehavior::typeName);
    return found == _entityBehaviors.end() ? nullptr : &*found;
}

EntityBehavior* Entity::FindBehavior(const TypeInfo& type) const {
    for (const TypeToBehavior& entry : _entityBehaviors) {
        // Entries whose behaviour is unset or gone are passed over. Types are compared by the
        // address of their TypeInfo, which is why a base class does not match.
        EntityBehavior* behavior = entry.entityBehavior.Get();
        if (behavior && &behavior->GetType() == &type) return behavior;
    }
    return nullptr;
}

void Entity::OnLoaded() {
    for (const auto& behavior : GetSceneObject().GetComponentsInChildren<EntityBehavior>(Inactive::INCLUDE)) {
        // The walk also reaches the parts of an entity nested below this one, and those belong to
        // that entity's own list.
        if (behavior->GetEntity() == this) AddEntityBehavior(*behavior);
    }
}

void Entity::OnStarted() {
    if (_entityInitEvent) _entityInitEvent->Trigger(*this);
}

}  // namespace gameplay

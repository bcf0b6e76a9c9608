/*
 * Hands the registry's list of records to the quadtree base class as the items to search, and
 * links itself to the registry.
 */
#include "game/hero/character_entity_runtime_data_quadtree_system.h"

#include "game/hero/character_entity_runtime_data_runtime_set.h"

namespace game {

void CharacterEntityRuntimeDataQuadtreeSystem::Describe(Type<CharacterEntityRuntimeDataQuadtreeSystem>& type) {
    type.Name("Unit.Behaviour.CharacterEntityRuntimeDataQuadtreeSystem")
        .Base<QuadTreeSystem>()
        .Inject("characterEntityRuntimeDataRuntimeSet",
                &CharacterEntityRuntimeDataQuadtreeSystem::characterEntityRuntimeDataRuntimeSet);
}

void CharacterEntityRuntimeDataQuadtreeSystem::OnCreated() {
    QuadTreeSystem::OnCreated();
    // `Remove` asks for a refresh only through this link; without it, a record that has left could
    // still turn up in area queries.
    characterEntityRuntimeDataRuntimeSet->SetQuadtreeSystem(this);
}

std::span<const Ref<CharacterEntityRuntimeData>> CharacterEntityRuntimeDataQuadtreeSystem::Items() const {
    return characterEntityRuntimeDataRuntimeSet->List();
}

}  // namespace game

#pragma once

#include "game/hero/entity_runtime_data.h"
#include "gameplay/spatial/quad_tree_system.h"

namespace game {

class CharacterEntityRuntimeDataRuntimeSet;

/// Finds the characters in an area of the ground, as they stood up to ten frames ago.
class CharacterEntityRuntimeDataQuadtreeSystem : public QuadTreeSystem<Ref<CharacterEntityRuntimeData>> {
public:
    static void Describe(Type<CharacterEntityRuntimeDataQuadtreeSystem>& type);

protected:
    void OnCreated() override;

private:
    std::span<const Ref<CharacterEntityRuntimeData>> Items() const override;

    Ref<CharacterEntityRuntimeDataRuntimeSet> characterEntityRuntimeDataRuntimeSet;
};

}  // namespace game

#pragma once

#include "engine/math/quaternion.h"
#include "engine/scene/callback.h"
#include "game/layer.h"
#include "gameplay/spatial/quad_tree.h"

namespace game {

class ArmyData;
class CharacterEntity;
class CharacterEntityRuntimeDataRuntimeSet;

/// Where something stands, as a working copy that can be adjusted many times before one write to the scene.
/// It is a member of its component, so a `Ref` to it tests false once that is gone.
struct EntityRuntimeData : Object, IQuadTreeItem {
    Vec2 Position2D() const final { return {position.x, position.z}; }
    void TriggerUpdate() const { updateView(); }

    Vec3 position;
    /// Of the part that turns.
    Quat rotation;
    /// Its index in the registry.
    int id = 0;
    /// Puts the record on the scene.
    Callback<> updateView;
};

/// What soldiers need to know of the characters around them.
struct CharacterEntityRuntimeData : EntityRuntimeData {
    /// Copies the position to the registry's packed footprints, which a crowd reads in place of the records. Whoever
    /// changes the position calls it before any other character may look.
    void Publish() const;
    /// That of its character.
    std::string Path() const override;

    float radius = 0;
    /// A character gives way only to those at least as heavy.
    int weight = 0;
    Ref<ArmyData> armyData;
    Ref<CharacterEntity> characterEntity;
    /// Where the registry keeps its footprint while it is registered; -1 before.
    int footprint = -1;
    Ref<CharacterEntityRuntimeDataRuntimeSet> registry;
};

}  // namespace game

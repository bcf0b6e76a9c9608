#pragma once

#include "game/hero/character_entity_runtime_data_quadtree_system.h"
#include "game/hero/character_entity_runtime_data_runtime_set.h"
#include "game/hero/entity_runtime_data.h"
#include "gameplay/entities/entity_behavior.h"

namespace game {

/// Makes a hero or a soldier a character of the field: it owns the record, and keeps it in the registry while it
/// exists.
class CharacterEntity : public EntityBehavior, public IQuadTreeItem {
public:
    static void Describe(Type<CharacterEntity>& type);

    float Radius() const { return _radius; }
    float SqrRadius() const { return _radius * _radius; }
    int Weight() const { return _weight; }
    /// It can be used before this component is created.
    CharacterEntityRuntimeData& GetCharacterEntityRuntimeData() { return _characterEntityRuntimeData; }
    const CharacterEntityRuntimeData& GetCharacterEntityRuntimeData() const { return _characterEntityRuntimeData; }
    Vec2 Position2D() const override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Ref<CharacterEntityRuntimeDataRuntimeSet> characterEntityRuntimeDataRuntimeSet;
    float _radius = 0.5f;
    int _weight = 1;

    CharacterEntityRuntimeData _characterEntityRuntimeData;
};

}  // namespace game

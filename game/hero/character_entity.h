#pragma once

#include "game/hero/entity_runtime_data.h"
#include "gameplay/entities/entity.h"
#include "gameplay/sets/runtime_set.h"
#include "gameplay/spatial/quad_tree_system.h"

namespace game {

class CharacterEntityRuntimeDataQuadtreeSystem;

/// The records of all heroes and soldiers on the field.
class CharacterEntityRuntimeDataRuntimeSet : public GenericRuntimeSet<Ref<CharacterEntityRuntimeData>> {
public:
    static void Describe(Type<CharacterEntityRuntimeDataRuntimeSet>& type);

    int Add(const Ref<CharacterEntityRuntimeData>& item) override;
    /// No area query finds it from then on.
    void Remove(const Ref<CharacterEntityRuntimeData>& item) override;

    const Ref<CharacterEntityRuntimeDataQuadtreeSystem>& QuadtreeSystem() const { return _quadtreeSystem; }
    void SetQuadtreeSystem(const Ref<CharacterEntityRuntimeDataQuadtreeSystem>& system) { _quadtreeSystem = system; }

private:
    void Shift(const Ref<CharacterEntityRuntimeData>& item, int newIndex) override;

    Ref<CharacterEntityRuntimeDataQuadtreeSystem> _quadtreeSystem;
};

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

#include "game/hero/character_entity.h"

namespace game {

void CharacterEntityRuntimeDataRuntimeSet::Describe(Type<CharacterEntityRuntimeDataRuntimeSet>& type) {
    type.Name("Unit.Data.CharacterEntityRuntimeDataRuntimeSet");
}

int CharacterEntityRuntimeDataRuntimeSet::Add(const Ref<CharacterEntityRuntimeData>& item) {
    const int index = GenericRuntimeSet::Add(item);
    if (index < 0) return index;
    CharacterEntityRuntimeData& record = *item;
    record.id = index;
    if (_freeFootprints.empty()) {
        record.footprint = static_cast<int>(_footprints.size());
        _footprints.emplace_back();
    } else {
        record.footprint = _freeFootprints.back();
        _freeFootprints.pop_back();
    }
    record.registry = this;
    _footprints[static_cast<std::size_t>(record.footprint)] = {.position = record.position,
                                                               .radius = record.radius,
                                                               .weight = record.weight,
                                                               .generation = record.Handle().generation};
    return index;
}

void CharacterEntityRuntimeDataRuntimeSet::Remove(const Ref<CharacterEntityRuntimeData>& item) {
    GenericRuntimeSet::Remove(item);
    if (_quadtreeSystem) _quadtreeSystem->RefreshBeforeNextQuery();
    const CharacterEntityRuntimeData* record = item.Get();
    if (!record || !Find(IdOf(*record))) return;
    _footprints[static_cast<std::size_t>(record->footprint)].generation = 0;
    _freeFootprints.push_back(record->footprint);
}

void CharacterEntityRuntimeDataRuntimeSet::Shift(const Ref<CharacterEntityRuntimeData>& item, int newIndex) {
    item->id = newIndex;
}

void CharacterEntityRuntimeDataQuadtreeSystem::Describe(Type<CharacterEntityRuntimeDataQuadtreeSystem>& type) {
    type.Name("Unit.Behaviour.CharacterEntityRuntimeDataQuadtreeSystem")
        .Base<QuadTreeSystem>()
        .Inject("characterEntityRuntimeDataRuntimeSet",
                &CharacterEntityRuntimeDataQuadtreeSystem::characterEntityRuntimeDataRuntimeSet);
}

void CharacterEntityRuntimeDataQuadtreeSystem::OnCreated() {
    QuadTreeSystem::OnCreated();
    characterEntityRuntimeDataRuntimeSet->SetQuadtreeSystem(this);
}

std::span<const Ref<CharacterEntityRuntimeData>> CharacterEntityRuntimeDataQuadtreeSystem::Items() const {
    return characterEntityRuntimeDataRuntimeSet->List();
}

void CharacterEntity::Describe(Type<CharacterEntity>& type) {
    type.Name("Hero.Behaviour.CharacterEntity")
        .Base<EntityBehavior>()
        .Inject("characterEntityRuntimeDataRuntimeSet", &CharacterEntity::characterEntityRuntimeDataRuntimeSet)
        .Field("_radius", &CharacterEntity::_radius)
        .Field("_weight", &CharacterEntity::_weight);
}

void CharacterEntity::OnCreated() {
    EntityBehavior::OnCreated();
    CharacterEntityRuntimeData& record = _characterEntityRuntimeData;
    record.position = GetTransform().Position();
    record.radius = _radius;
    record.weight = _weight;
    record.characterEntity = this;
    characterEntityRuntimeDataRuntimeSet->Add(record);
}

void CharacterEntity::OnDestroyed() {
    if (characterEntityRuntimeDataRuntimeSet) characterEntityRuntimeDataRuntimeSet->Remove(_characterEntityRuntimeData);
}

Vec2 CharacterEntity::Position2D() const {
    const Vec3 position = GetTransform().Position();
    return {position.x, position.z};
}

}  // namespace game

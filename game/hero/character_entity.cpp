/*
 * Fills the character's record from its transform and its size fields, enters it in the registry
 * when the component is created, and takes it out when the component is destroyed.
 */
#include "game/hero/character_entity.h"

namespace game {

std::string CharacterEntityRuntimeData::Path() const {
    return characterEntity ? characterEntity->GetSceneObject().Path() : EntityRuntimeData::Path();
}

void CharacterEntity::Describe(Type<CharacterEntity>& type) {
    type.Name("Hero.Behaviour.CharacterEntity")
        .Base<EntityBehavior>()
        .Inject("characterEntityRuntimeDataRuntimeSet", &CharacterEntity::characterEntityRuntimeDataRuntimeSet)
        .Field("_radius", &CharacterEntity::_radius, AtLeast{0, "a size cannot be negative"})
        .Field("_weight", &CharacterEntity::_weight);
}

void CharacterEntity::OnCreated() {
    EntityBehavior::OnCreated();
    CharacterEntityRuntimeData& record = _characterEntityRuntimeData;
    record.position = GetTransform().Position();
    record.radius = _radius;
    record.weight = _weight;
    record.characterEntity = this;
    // Comes last because `Add` copies the radius and weight into the packed footprint; either one
    // set afterwards would not reach it.
    characterEntityRuntimeDataRuntimeSet->Add(record);
}

void CharacterEntity::OnDestroyed() {
    if (characterEntityRuntimeDataRuntimeSet) characterEntityRuntimeDataRuntimeSet->Remove(_characterEntityRuntimeData);
}

Vec2 CharacterEntity::Position2D() const {
    const Vec3 position = GetTransform().Position();
    // Height is dropped, so a character at (3, 7, 4) stands at (3, 4) on the ground plane.
    return {position.x, position.z};
}

}  // namespace game

#pragma once

#include "engine/physics/physics.h"
#include "game/layer.h"
#include "gameplay/entities/health.h"

namespace game {

class CharacterEntity;
class ColliderForwarder;
struct CharacterEntityRuntimeData;

/// How a character speeds up, slows down and meets walls. It counts in steps, not seconds. A step travels before it
/// brakes, so the top speed on the ground is `moveMaxSpeed` plus `accelFactor`.
struct CharacterMoveData : DataAsset {
    enum class ActionOnDeadZone { STOP, MOVE };

    static void Describe(Type<CharacterMoveData>& type);

    float moveMaxSpeed = 5;
    /// Speed that each `Move` adds.
    float accelFactor = 1;
    /// Share of the speed that each step takes away.
    float friction = 0.1f;
    /// Degrees. A push this close to head-on does `actionOnDeadZone`.
    float deadZoneCollisionAngle = 4;
    /// Degrees. A push this close to head-on is turned along the wall.
    float detachCollisionAngle = 90;
    ActionOnDeadZone actionOnDeadZone = ActionOnDeadZone::STOP;
};

void Describe(EnumType<CharacterMoveData::ActionOnDeadZone>& type);

/// Moves a hero or a soldier over the ground, and along the walls that it touches. It is disabled while dead.
class CharacterMover : public EntityBehavior {
public:
    enum class UPDATE_METHOD { UPDATE, FIXED_UPDATE, MANUAL };

    static void Describe(Type<CharacterMover>& type);

    /// One push, once in each step. Only its direction counts.
    void Move(const Vec3& push);
    /// The step of a `MANUAL` mover.
    void Tick(float deltaTime) { DoUpdate(deltaTime); }
    void DoUpdate(float deltaTime);
    /// A step without reading or writing the scene.
    void FillPositionAndRotate(float deltaTime, Vec3& position, Quat& rotation);
    /// From the scene to the record.
    void UpdateEntityData();
    /// From the record to the scene.
    void UpdateView();

    /// Where a character at `position` gets to along `way`, sliding along the obstacles that it meets.
    Vec3 Travel(Vec3 position, Vec3 way) const;
    /// The same, with the way that he went at the end.
    Slide SlideFrom(const Vec3& position, const Vec3& way) const;

    /// The velocity.
    const Vec3& Direction() const { return direction; }
    /// Also turns the character that way.
    void SetDirection(const Vec3& velocity);
    /// 1 at full speed, 0.25 at half.
    float currentSpeedCoef() const { return sqrMoveMaxSpeed > 0 ? SqrLength(direction) / sqrMoveMaxSpeed : 0; }
    const Ref<Transform>& RotateTransform() const { return rotateTransform; }
    UPDATE_METHOD UpdateMethod() const { return _updateMethod; }
    void OnFieldChanged() override;

protected:
    void OnCreated() override;
    void OnStarted() override { UpdateEntityData(); }

private:
    void FixedUpdate() override;
    void Update() override;

    void OnHealthInitialized() { SetEnabled(true); }
    void OnDeath() { SetEnabled(false); }

    /// Logs the velocity in every step.
    bool debug = false;
    UPDATE_METHOD _updateMethod = UPDATE_METHOD::UPDATE;
    Ref<CharacterMoveData> characterData;
    LayerMask _obstacleLayer;
    /// Turned to face the way it goes.
    Ref<Transform> rotateTransform;
    /// Without one, it walks through everything.
    Ref<ColliderForwarder> colliderForwarder;
    Ref<InitEvent> initEvent;
    Ref<DeathEvent> deathEvent;
    Ref<CharacterEntity> _characterEntity;

    Vec3 direction;
    float sqrMoveMaxSpeed = 0;
    /// The way it first turned at the present wall; zero if it has not.
    Vec3 _lastNonCollisionStickDirection;
    Ref<CharacterEntityRuntimeData> _characterEntityRuntimeData;
};

void Describe(EnumType<CharacterMover::UPDATE_METHOD>& type);

}  // namespace game

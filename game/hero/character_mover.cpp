/*
 * Moves a character step by step on its data record: the transform is read into the record, the
 * step is worked out there, and the result is published to the registry and written back to the
 * transform. `Move` changes a velocity that lasts between steps, and each step turns that velocity
 * into travel, then brakes and caps it. Walls matter in both places through `SlideFrom`: `Move`
 * probes a short way ahead to turn or refuse the push, while the step slides the whole distance.
 */
#include "game/hero/character_mover.h"

#include <fmt/format.h>

#include "engine/physics/physics.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "game/common/collider_forwarder.h"
#include "game/hero/character_entity.h"

namespace game {

namespace {

/// Slower than this, a character keeps its facing.
constexpr float MIN_TURN_SQR_SPEED = 0.01f;
/// How near a wall must be for a push to be taken by it.
constexpr float REACH = 0.05f;

}  // namespace

void Describe(EnumType<CharacterMoveData::ActionOnDeadZone>& type) {
    using enum CharacterMoveData::ActionOnDeadZone;
    type.Name("Character.Data.CharacterMoveData+ActionOnDeadZone").Value("STOP", STOP).Value("MOVE", MOVE);
}

void Describe(EnumType<CharacterMover::UPDATE_METHOD>& type) {
    using enum CharacterMover::UPDATE_METHOD;
    type.Name("Hero.Behaviour.CharacterMover+UPDATE_METHOD")
        .Value("UPDATE", UPDATE)
        .Value("FIXED_UPDATE", FIXED_UPDATE)
        .Value("MANUAL", MANUAL);
}

void CharacterMoveData::Describe(Type<CharacterMoveData>& type) {
    type.Name("Character.Data.CharacterMoveData")
        .Field("moveMaxSpeed", &CharacterMoveData::moveMaxSpeed, AtLeast{0, "a speed cannot be negative"})
        .Field("accelFactor", &CharacterMoveData::accelFactor)
        .Field("friction", &CharacterMoveData::friction, AtLeast{0, "a force cannot be negative"})
        .Field("deadZoneCollisionAngle", &CharacterMoveData::deadZoneCollisionAngle)
        .Field("detachCollisionAngle", &CharacterMoveData::detachCollisionAngle)
        .Field("actionOnDeadZone", &CharacterMoveData::actionOnDeadZone);
}

void CharacterMover::Describe(Type<CharacterMover>& type) {
    type.Name("Hero.Behaviour.CharacterMover")
        .Base<EntityBehavior>()
        .Field("debug", &CharacterMover::debug)
        .Field("_updateMethod", &CharacterMover::_updateMethod)
        .Field("characterData", &CharacterMover::characterData)
        .Field("_obstacleLayer", &CharacterMover::_obstacleLayer)
        .Field("rotateTransform", &CharacterMover::rotateTransform)
        .Sibling("colliderForwarder", &CharacterMover::colliderForwarder)
        .Inject("initEvent", &CharacterMover::initEvent)
        .Inject("deathEvent", &CharacterMover::deathEvent)
        .Sibling("_characterEntity", &CharacterMover::_characterEntity);
}

void CharacterMover::OnCreated() {
    EntityBehavior::OnCreated();
    Listen(initEvent, &CharacterMover::OnHealthInitialized);
    Listen(deathEvent, &CharacterMover::OnDeath);
    _characterEntityRuntimeData = _characterEntity->GetCharacterEntityRuntimeData();
    // This is what `TriggerUpdate` calls, so whoever holds the record can put it on the scene
    // without knowing the mover.
    _characterEntityRuntimeData->updateView = {this, &CharacterMover::UpdateView};
    OnFieldChanged();
    // Squared once, so that each step can compare squared lengths without taking a root.
    sqrMoveMaxSpeed = characterData->moveMaxSpeed * characterData->moveMaxSpeed;
}

void CharacterMover::OnFieldChanged() {
    // A soldier's mover is driven by its controller alone.
    std::uint8_t idle = BitOf(FrameHook::FIXED_UPDATE) | BitOf(FrameHook::UPDATE);
    // Both hooks start as idle and the one in use has its bit cleared. For `MANUAL` neither is
    // cleared, and steps come only from outside calls.
    if (_updateMethod == UPDATE_METHOD::FIXED_UPDATE) idle &= ~BitOf(FrameHook::FIXED_UPDATE);
    if (_updateMethod == UPDATE_METHOD::UPDATE) idle &= ~BitOf(FrameHook::UPDATE);
    SetIdleHooks(idle);
}

void CharacterMover::FixedUpdate() {
    if (_updateMethod == UPDATE_METHOD::FIXED_UPDATE) DoUpdate(Time::Delta());
}

void CharacterMover::Update() {
    if (_updateMethod == UPDATE_METHOD::UPDATE) DoUpdate(Time::Delta());
}

void CharacterMover::DoUpdate(float deltaTime) {
    // The transform is read anew in each step, so a move made by anything else since the last one
    // is kept and not overwritten.
    UpdateEntityData();
    CharacterEntityRuntimeData& record = *_characterEntityRuntimeData;
    FillPositionAndRotate(deltaTime, record.position, record.rotation);
    // `UpdateEntityData` published the place before the step; this replaces it with the place
    // after, before the scene is written.
    record.Publish();
    record.TriggerUpdate();
}

void CharacterMover::FillPositionAndRotate(float deltaTime, Vec3& position, Quat& rotation) {
    const CharacterMoveData& data = *characterData;
    // Travel uses the velocity as `Move` left it, before friction and the cap. With the default
    // data, a character at speed 5 is pushed to 6, travels at 6, is braked to 5.4 and then capped
    // to 5.
    const Slide slide = SlideFrom(position, direction * deltaTime);
    position = slide.position;
    // Along the face that he slides on, or nowhere when it stopped him.
    if (slide.met) direction = slide.heading * (Length(direction) * slide.kept);

    direction *= 1 - data.friction;
    const float sqrSpeed = SqrLength(direction);
    if (sqrSpeed >= sqrMoveMaxSpeed) {
        direction = Normalized(direction) * data.moveMaxSpeed;
    } else if (sqrSpeed < MIN_LENGTH * MIN_LENGTH) {
        // Friction alone would only ever make it smaller, down into the slow denormal numbers.
        direction = {};
    }

    if (debug) {
        Log::Info(fmt::format("{} this.direction ({:.2f}, {:.2f}, {:.2f}) length {}", GetEntity()->Name(), direction.x,
                              direction.y, direction.z, Length(direction)));
    }
    // The limit is on the squared speed, so 0.01 means a speed of 0.1. Below it the direction is
    // too slight to face, and a zero vector has none at all.
    if (rotateTransform && SqrLength(direction) > MIN_TURN_SQR_SPEED) rotation = LookRotation(direction);
}

Vec3 CharacterMover::Travel(Vec3 position, Vec3 way) const { return SlideFrom(position, way).position; }

// Physics alone would let the character sink into a wall and then push it back out, which shows as a tremble.
Slide CharacterMover::SlideFrom(const Vec3& position, const Vec3& way) const {
    if (!colliderForwarder) return {position + way, Normalized(way)};
    const CharacterMoveData& data = *characterData;
    const float radius = _characterEntity->Radius();
    // The sphere's centre is one radius above the character's position, so that its lowest point
    // is where he stands. The same radius comes off the result below.
    Slide slide = Physics::SphereSlide(position + UP * radius, radius, way,
                                       {.headOn = data.deadZoneCollisionAngle, .turnWhole = data.detachCollisionAngle},
                                       _obstacleLayer);
    slide.position += way.y * UP - UP * radius;
    return slide;
}

void CharacterMover::UpdateEntityData() {
    CharacterEntityRuntimeData& record = *_characterEntityRuntimeData;
    record.position = GetTransform().Position();
    if (rotateTransform) record.rotation = rotateTransform->Rotation();
    record.Publish();
}

void CharacterMover::UpdateView() {
    // Reads only the record, so changes made to it after the last `UpdateEntityData` reach the
    // scene here.
    const CharacterEntityRuntimeData& record = *_characterEntityRuntimeData;
    GetTransform().SetPosition(record.position);
    if (rotateTransform) rotateTransform->SetRotation(record.rotation);
}

void CharacterMover::SetDirection(const Vec3& velocity) {
    // Replaces the velocity without capping it: the next step travels at the full given speed, and
    // only then is `moveMaxSpeed` applied.
    direction = velocity;
    if (SqrLength(direction) > MIN_TURN_SQR_SPEED) rotateTransform->SetForward(direction);
}

void CharacterMover::Move(const Vec3& push) {
    // A dead character's mover is disabled, so pushes that still arrive cannot build up speed for
    // when it is enabled again.
    if (!IsEnabled()) return;
    // A zero push stays zero: it skips the wall test, adds nothing and leaves the remembered turn
    // as it is.
    Vec3 steered = Normalized(push);
    if (colliderForwarder && steered != Vec3()) {
        // The push is taken by a wall that he touches as his steps are, so that what it leads along the wall adds up.
        const Slide probe = SlideFrom(GetTransform().Position(), steered * REACH);
        if (!probe.met) {
            // Free of the wall, he forgets the turn, so that the next wall chooses its own side.
            _lastNonCollisionStickDirection = {};
        } else if (probe.stoppedBy == Vec3()) {
            const bool remembers = _lastNonCollisionStickDirection != Vec3();
            // A turn remembered from a head-on push wins over the probe's heading and acts at full
            // strength. Otherwise the push is weakened by the share that the slide keeps: at 0.5
            // and an `accelFactor` of 1, it adds 0.5 along the wall.
            steered = remembers ? _lastNonCollisionStickDirection : probe.heading * probe.kept;
        } else if (characterData->actionOnDeadZone == CharacterMoveData::ActionOnDeadZone::MOVE) {
            // He keeps sliding the way that he first turned at this wall, whichever way the push leans later.
            if (_lastNonCollisionStickDirection == Vec3()) {
                const Vec3 into = -probe.stoppedBy;
                const float angle = SignedAngle(steered, into, UP);
                // The sign picks one of the two ways along the wall. For `into` (0, 0, 1), a
                // negative angle gives (1, 0, 0) and a positive one (-1, 0, 0). An angle of
                // exactly zero picks no side, so he stands still until the push leans.
                if (angle != 0) _lastNonCollisionStickDirection = Cross(into * Sign(angle), UP);
            }
            // The velocity is set and not added to, so speed does not build up from push to push
            // here. A remembered way of length 1 and an `accelFactor` of 1 give a speed of 2 each
            // time.
            steered = direction = _lastNonCollisionStickDirection;
        } else {
            // Both are cleared: the velocity so that he stops at once, the push so that the last
            // line adds nothing.
            steered = direction = {};
        }
    }
    direction += steered * characterData->accelFactor;
}

}  // namespace game

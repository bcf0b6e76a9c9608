#include "game/hero/character_mover.h"

#include <fmt/format.h>

#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "game/common/collider_forwarder.h"
#include "game/hero/character_entity.h"

namespace game {

namespace {

/// Slower than this, a character keeps its facing.
constexpr float MIN_TURN_SQR_SPEED = 0.01f;
/// The gap kept to a wall: narrow enough to count as a contact, wide enough for physics to push nothing.
constexpr float WALL_GAP = 0.008f;
/// A corner has two walls, and rounding one may take another turn.
constexpr int MAX_SLIDES = 3;

/// Along an axis, from a character at `position` into the face of `obstacle` that he touches: the face across whose
/// span he stands. Beyond the ends of both, he touches a corner, and that lies along neither face.
Vec3 FaceOf(const Collider& obstacle, const Vec3& position) {
    const Bounds bounds = obstacle.WorldBounds();
    const Vec3 min = bounds.Min();
    const Vec3 max = bounds.Max();
    const bool acrossX = position.x > min.x && position.x < max.x;
    const bool acrossZ = position.z > min.z && position.z < max.z;
    if (acrossX == acrossZ) return {};
    return acrossX ? FORWARD * Sign(bounds.center.z - position.z) : RIGHT * Sign(bounds.center.x - position.x);
}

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
    _characterEntityRuntimeData->updateView = {this, &CharacterMover::UpdateView};
    OnFieldChanged();
    sqrMoveMaxSpeed = characterData->moveMaxSpeed * characterData->moveMaxSpeed;

    if (!colliderForwarder) return;
    _walls.reserve(10);
    colliderForwarder->collideEnterEvent.AddListener({this, &CharacterMover::OnContactBegin});
    colliderForwarder->collideStayEvent.AddListener({this, &CharacterMover::OnContactStay});
    colliderForwarder->collideExitEvent.AddListener({this, &CharacterMover::OnContactEnd});
}

void CharacterMover::OnDestroyed() {
    if (!colliderForwarder) return;
    colliderForwarder->collideEnterEvent.RemoveListener({this, &CharacterMover::OnContactBegin});
    colliderForwarder->collideStayEvent.RemoveListener({this, &CharacterMover::OnContactStay});
    colliderForwarder->collideExitEvent.RemoveListener({this, &CharacterMover::OnContactEnd});
}

void CharacterMover::OnFieldChanged() {
    // A soldier's mover is driven by its controller alone.
    std::uint8_t idle = BitOf(FrameHook::FIXED_UPDATE) | BitOf(FrameHook::UPDATE);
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
    UpdateEntityData();
    CharacterEntityRuntimeData& record = *_characterEntityRuntimeData;
    FillPositionAndRotate(deltaTime, record.position, record.rotation);
    record.Publish();
    record.TriggerUpdate();
}

void CharacterMover::FillPositionAndRotate(float deltaTime, Vec3& position, Quat& rotation) {
    position = Travel(position, direction * deltaTime);

    const CharacterMoveData& data = *characterData;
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
    if (rotateTransform && SqrLength(direction) > MIN_TURN_SQR_SPEED) rotation = LookRotation(direction);
}

// Physics alone would let the character sink into a wall and then push it back out, which shows as a tremble.
Vec3 CharacterMover::Travel(Vec3 position, Vec3 way) const {
    if (!colliderForwarder) return position + way;

    const float radius = _characterEntity->Radius();
    for (int slide = 0; slide < MAX_SLIDES; ++slide) {
        const float length = Length(way);
        if (length < MIN_LENGTH) break;
        const Vec3 heading = way / length;
        RaycastHit hit;
        if (Physics::SphereCast({position + UP * radius, heading}, radius, length + WALL_GAP, {&hit, 1},
                                _obstacleLayer) == 0) {
            return position + way;
        }
        const Vec3 outwards = Normalized(Flat(hit.normal));
        const float steepness = -Dot(heading, outwards);
        // A sphere that meets a surface while it moves along or away from it only grazes it, as at a corner that
        // it passes, so the rest of the way is open.
        if (steepness <= 0) return position + way;
        const float free = Clamp(hit.distance - WALL_GAP / steepness, 0.0f, length);
        position += heading * free;
        way = ProjectOnPlane(heading * (length - free), outwards);
    }
    return position;
}

void CharacterMover::UpdateEntityData() {
    CharacterEntityRuntimeData& record = *_characterEntityRuntimeData;
    record.position = GetTransform().Position();
    if (rotateTransform) record.rotation = rotateTransform->Rotation();
    record.Publish();
}

void CharacterMover::UpdateView() {
    const CharacterEntityRuntimeData& record = *_characterEntityRuntimeData;
    GetTransform().SetPosition(record.position);
    if (rotateTransform) rotateTransform->SetRotation(record.rotation);
}

void CharacterMover::SetDirection(const Vec3& velocity) {
    direction = velocity;
    if (SqrLength(direction) > MIN_TURN_SQR_SPEED) rotateTransform->SetForward(direction);
}

void CharacterMover::Move(const Vec3& push) {
    if (!IsEnabled()) return;
    const Vec3 steered = _walls.empty() ? Normalized(push) : SteerAlongWalls(Normalized(push));
    direction += steered * characterData->accelFactor;
}

Vec3 CharacterMover::SteerAlongWalls(const Vec3& push) {
    std::erase_if(_walls,
                  [&](const Wall& wall) { return !wall.collider || !_obstacleLayer.Contains(wall.collider->Layer()); });
    // A touch on a corner lies along neither face: it is the sphere cast that takes the character round it. Steering by
    // it would find pushes head-on that go past it, and hold him there.
    std::array<const Wall*, 2> faced{};
    std::size_t count = 0;
    for (const Wall& wall : _walls) {
        if (wall.normal != Vec3() && count < faced.size()) faced[count++] = &wall;
    }
    if (count == 0) return push;

    const CharacterMoveData& data = *characterData;
    const Vec3& normal = faced[0]->normal;
    const float angle = SignedAngle(push, normal, UP);
    if (count > 1) {
        const float second = SignedAngle(push, faced[1]->normal, UP);
        const bool cornered =
            angle != second && std::min(std::abs(angle), std::abs(second)) < data.detachCollisionAngle;
        if (cornered) return direction = {};
    }

    const Vec3 slide = angle == 0 ? Vec3() : Cross(normal * Sign(angle), UP);
    const bool remembers = _lastNonCollisionStickDirection != Vec3();
    if (std::abs(angle) < data.deadZoneCollisionAngle) {
        if (data.actionOnDeadZone == CharacterMoveData::ActionOnDeadZone::STOP) return direction = {};
        if (!remembers) _lastNonCollisionStickDirection = slide;
        return direction = _lastNonCollisionStickDirection;
    }
    if (std::abs(angle) < data.detachCollisionAngle) return remembers ? _lastNonCollisionStickDirection : slide;
    return push;
}

void CharacterMover::OnContactBegin(ColliderForwarder&, const Collision& collision) {
    if (Register(collision)) _lastNonCollisionStickDirection = {};
}

void CharacterMover::OnContactStay(ColliderForwarder&, const Collision& collision) { Register(collision); }

void CharacterMover::OnContactEnd(ColliderForwarder&, const Collision& collision) {
    std::erase_if(_walls, [&](const Wall& wall) { return wall.collider == collision.collider; });
}

bool CharacterMover::Register(const Collision& collision) {
    if (!_obstacleLayer.Contains(collision.collider->Layer())) return false;
    // The face that he touches now: one who rounds a corner in touch with the obstacle has left the face that he met
    // first, and a push along the new one must not count as a push into the old. Where the contact lies on that face
    // says nothing: on a corner it leans as much to one face as to the other.
    const Vec3 normal = FaceOf(*collision.collider, GetTransform().Position());
    const auto known = std::ranges::find(_walls, collision.collider, &Wall::collider);
    if (known != _walls.end()) {
        known->normal = normal;
        return false;
    }
    _walls.push_back({collision.collider, normal});
    return true;
}

}  // namespace game

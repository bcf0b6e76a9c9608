#pragma once

#include "engine/scene/transform.h"
#include "game/layer.h"

namespace game {

class IFollow {
public:
    virtual ~IFollow() = default;
    virtual Ref<Transform> ToFollow() const = 0;
    virtual void SetToFollow(const Ref<Transform>& target) = 0;
};

/// Keeps its object at an offset from another and, on chosen axes, turns it like that one or towards it.
class Follow : public Component, public IFollow {
public:
    enum class ROTATION_TYPE { ROTATION, LOOK_AT };
    enum class UPDATE_TYPE { LATE_UPDATE, UPDATE, FIXED_UPDATE };

    static void Describe(Type<Follow>& type);

    Ref<Transform> ToFollow() const override { return toFollow; }
    void SetToFollow(const Ref<Transform>& target) override { toFollow = target; }
    const Vec3& Offset() const { return offset; }
    void SetOffset(const Vec3& value) { offset = value; }
    float LerpSpeed() const { return lerpTranslateSpeed; }
    void SetLerpSpeed(float value) { lerpTranslateSpeed = value; }

    /// Jumps to the goal. Only a follower of type `LATE_UPDATE` does.
    void TeleportFollow();

protected:
    void OnCreated() override { TeleportFollow(); }

private:
    void FixedUpdate() override { StepIf(UPDATE_TYPE::FIXED_UPDATE); }
    void Update() override { StepIf(UPDATE_TYPE::UPDATE); }
    void LateUpdate() override { StepIf(UPDATE_TYPE::LATE_UPDATE); }

    void StepIf(UPDATE_TYPE moment);
    void CustomUpdate(float deltaTime);

    Ref<Transform> toFollow;
    /// In the target's frame.
    Vec3 offset;
    bool x = true;
    bool y = true;
    bool z = true;
    bool rotationX = false;
    bool rotationY = false;
    bool rotationZ = false;
    ROTATION_TYPE rotationType = ROTATION_TYPE::ROTATION;
    UPDATE_TYPE updateType = UPDATE_TYPE::LATE_UPDATE;
    /// Units a second; 0 or less snaps.
    float lerpTranslateSpeed = -1;
    /// Share of the turn a second; 0 or less snaps.
    float lerpRotationSpeed = -1;
};

void Describe(EnumType<Follow::ROTATION_TYPE>& type);
void Describe(EnumType<Follow::UPDATE_TYPE>& type);

}  // namespace game

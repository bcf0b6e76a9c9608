/*
 * Moves and turns an object after its target. The three update callbacks all lead to `StepIf`,
 * which lets through only the one that matches the configured moment; `CustomUpdate` then sets the
 * position first and the rotation second. Teleporting is that same step with the smoothing
 * switched off while it runs.
 */
#include "game/common/follow.h"

#include "engine/system/time.h"

namespace game {

namespace {

// With a bool vector `glm::mix` doesn't blend: it picks `followed` on each axis whose flag is true
// and `own` on the others.
Vec3 PerAxis(const Vec3& own, const Vec3& followed, const glm::bvec3& follows) {
    return glm::mix(own, followed, follows);
}

}  // namespace

void Describe(EnumType<Follow::ROTATION_TYPE>& type) {
    using enum Follow::ROTATION_TYPE;
    type.Name("Framework.Utils.Follow+ROTATION_TYPE").Value("ROTATION", ROTATION).Value("LOOK_AT", LOOK_AT);
}

void Describe(EnumType<Follow::UPDATE_TYPE>& type) {
    using enum Follow::UPDATE_TYPE;
    type.Name("Framework.Utils.Follow+UPDATE_TYPE")
        .Value("LATE_UPDATE", LATE_UPDATE)
        .Value("UPDATE", UPDATE)
        .Value("FIXED_UPDATE", FIXED_UPDATE);
}

void Follow::Describe(Type<Follow>& type) {
    type.Name("Framework.Utils.Follow")
        .Base<IFollow>()
        .Field("toFollow", &Follow::toFollow)
        .Field("offset", &Follow::offset)
        .Field("x", &Follow::x)
        .Field("y", &Follow::y)
        .Field("z", &Follow::z)
        .Field("rotationX", &Follow::rotationX)
        .Field("rotationY", &Follow::rotationY)
        .Field("rotationZ", &Follow::rotationZ)
        .Field("rotationType", &Follow::rotationType)
        .Field("updateType", &Follow::updateType)
        .Field("lerpTranslateSpeed", &Follow::lerpTranslateSpeed, AtLeast{0, "a speed cannot be negative"})
        .Field("lerpRotationSpeed", &Follow::lerpRotationSpeed, AtLeast{0, "a speed cannot be negative"});
}

void Follow::TeleportFollow() {
    // A speed of -1 sends `CustomUpdate` down its snapping branches; the configured speeds are put
    // back after the step.
    const float translateSpeed = std::exchange(lerpTranslateSpeed, -1.0f);
    const float rotationSpeed = std::exchange(lerpRotationSpeed, -1.0f);
    StepIf(UPDATE_TYPE::LATE_UPDATE);
    lerpTranslateSpeed = translateSpeed;
    lerpRotationSpeed = rotationSpeed;
}

void Follow::StepIf(UPDATE_TYPE moment) {
    if (updateType == moment) CustomUpdate(Time::Delta());
}

void Follow::CustomUpdate(float deltaTime) {
    if (!toFollow) return;
    Transform& own = GetTransform();

    if (x || y || z) {
        // The target's rotation turns the offset too: (0, 0, 5) on a target turned half round
        // about y puts the goal at (0, 0, -5) from it.
        const Vec3 goal = PerAxis(own.Position(), toFollow->Position() + toFollow->Rotation() * offset, {x, y, z});
        // A steady pace: at speed 3 and a frame of 0.02 s, the object moves at most 0.06 units.
        own.SetPosition(lerpTranslateSpeed > 0 ? MoveTowards(own.Position(), goal, lerpTranslateSpeed * deltaTime)
                                               : goal);
    }
    if (rotationX || rotationY || rotationZ) {
        // Reads the position that was just set, so the look direction fits where the object stands
        // in this step.
        const Quat source = rotationType == ROTATION_TYPE::LOOK_AT ? LookRotation(toFollow->Position() - own.Position())
                                                                   : toFollow->Rotation();
        // Goes through Euler angles so that an axis that doesn't follow can keep the object's own
        // angle.
        const Quat goal = FromEuler(PerAxis(own.EulerAngles(), ToEuler(source), {rotationX, rotationY, rotationZ}));
        // The factor is a share of the turn still left, so the turning slows near the goal: speed
        // 5 and 0.02 s make a tenth of it.
        own.SetRotation(lerpRotationSpeed > 0 ? Lerp(own.Rotation(), goal, lerpRotationSpeed * deltaTime) : goal);
    }
}

}  // namespace game

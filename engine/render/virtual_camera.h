#pragma once

#include <optional>

#include "engine/scene/transform.h"

namespace engine {

/// A view that the real camera can take. The one with the highest priority is live; of equals, the one that was
/// activated or given its priority last.
class VirtualCamera : public Component {
public:
    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 60;
    };

    static void Describe(Type<VirtualCamera>& type);
    static Ref<VirtualCamera> Live();

    int Priority() const { return priority; }
    void SetPriority(int value);
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }

    /// Follows its target for that long, and gives the view from there.
    Shot Advance(float seconds);

    /// Without one it stands where its scene object does.
    Ref<Transform> follow;
    /// From the target, along the axes of the world.
    Vec3 offset;
    /// About how many seconds it trails behind the target.
    float damping = 0;
    /// Without one it is turned as its scene object is; when following, by the local rotation, so that a parent that
    /// turns does not swing the view.
    Ref<Transform> lookAt;
    /// Seconds that the blend to this view takes. Unset: the brain's.
    std::optional<float> blendTime;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    int priority = 10;
    float fieldOfView = 40;

    std::optional<Vec3> _position;
    Vec3 _velocity;
    std::int64_t _lastFrame = 0;
};

}  // namespace engine

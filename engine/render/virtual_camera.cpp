/*
 * Picks the live view among the active virtual cameras and works out the shot it gives. Activation
 * and `SetPriority` keep the shared active list in order of recency, which `Live` relies on to
 * settle ties. `Advance` carries position, velocity and frame number from one call to the next, so
 * smooth following needs a call in every frame.
 */
#include "engine/render/virtual_camera.h"

#include "engine/math/damping.h"
#include "engine/scene/active_list.h"

namespace engine {

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Name("VirtualCamera")
        .Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView, Above{0, "a camera sees nothing through no angle"},
               AtMost{179, "a camera cannot see behind itself"})
        .Field("follow", &VirtualCamera::follow)
        .Field("offset", &VirtualCamera::offset)
        .Field("damping", &VirtualCamera::damping)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("blendTime", &VirtualCamera::blendTime);
}

Ref<VirtualCamera> VirtualCamera::Live() {
    Ref<VirtualCamera> live;
    // Of equals, the later in the list: the one activated or given its priority last.
    for (const Ref<VirtualCamera>& view : ActiveList<VirtualCamera>::All()) {
        // With priorities 10, 20, 20 in list order the third wins; a plain `>` would keep the
        // second. With no active camera the result stays null.
        if (!live || view->priority >= live->priority) live = view;
    }
    return live;
}

void VirtualCamera::SetPriority(int value) {
    priority = value;
    ActiveList<VirtualCamera>::MoveToEnd(*this);
}

void VirtualCamera::OnActivated() { ActiveList<VirtualCamera>::Add(*this); }

void VirtualCamera::OnDeactivated() { ActiveList<VirtualCamera>::Remove(*this); }

VirtualCamera::Shot VirtualCamera::Advance(float seconds) {
    const Transform& pose = GetTransform();
    Shot shot{pose.Position(), pose.Rotation(), fieldOfView};
    if (follow) {
        const Vec3 goal = follow->Position() + offset;
        // While nobody looks through it, it does not follow; so it must not glide in from where it was left.
        const bool continues = _position && Time::FrameCount() - _lastFrame <= 1;
        // Last advanced in frame 10, a call in frame 11 goes on smoothing, while one in frame 12
        // jumps to the goal. The jump also clears the velocity, so that later smoothing does not
        // start with an old speed.
        if (!continues || damping <= 0) {
            _position = goal;
            _velocity = {};
        } else if (seconds > 0) {
            _position = SmoothDamp(*_position, goal, _velocity, damping, seconds);
        }
        _lastFrame = Time::FrameCount();
    }
    if (_position) shot = {*_position, pose.LocalRotation(), fieldOfView};
    if (lookAt) shot.rotation = LookRotation(lookAt->Position() - shot.position);
    return shot;
}

}  // namespace engine

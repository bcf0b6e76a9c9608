#include "engine/render/virtual_camera.h"

#include "engine/engine.h"
#include "engine/math/damping.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

/// The most recently chosen last.
struct ActiveViews {
    std::vector<Ref<VirtualCamera>> list;
};

VirtualCamera::Shot Mix(const VirtualCamera::Shot& from, const VirtualCamera::Shot& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Name("VirtualCamera")
        .Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("follow", &VirtualCamera::follow)
        .Field("offset", &VirtualCamera::offset)
        .Field("damping", &VirtualCamera::damping)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("blendTime", &VirtualCamera::blendTime);
}

Ref<VirtualCamera> VirtualCamera::Live() {
    Ref<VirtualCamera> live;
    for (const Ref<VirtualCamera>& view : Engine::Slot<ActiveViews>().list) {
        if (!live || view->priority >= live->priority) live = view;
    }
    return live;
}

void VirtualCamera::SetPriority(int value) {
    priority = value;
    auto& list = Engine::Slot<ActiveViews>().list;
    if (std::erase(list, Ref(this)) > 0) list.emplace_back(this);
}

void VirtualCamera::OnActivated() { Engine::Slot<ActiveViews>().list.emplace_back(this); }

void VirtualCamera::OnDeactivated() { std::erase(Engine::Slot<ActiveViews>().list, Ref(this)); }

VirtualCamera::Shot VirtualCamera::Advance(float seconds) {
    const Transform& pose = GetTransform();
    Shot shot{pose.Position(), pose.Rotation(), fieldOfView};
    if (follow) {
        const Vec3 goal = follow->Position() + offset;
        // While nobody looks through it, it does not follow; so it must not glide in from where it was left.
        const bool continues = _position && Time::FrameCount() - _lastFrame <= 1;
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

void CameraBrain::Describe(Type<CameraBrain>& type) {
    type.Name("CameraBrain").Field("blendTime", &CameraBrain::blendTime);
}

void CameraBrain::OnCreated() {
    _camera = GetComponent<Camera>();
    Require(_camera, "Camera");
    Engine::Current().At(FrameStep::CAMERAS, {this, &CameraBrain::Drive});
}

void CameraBrain::Drive() {
    const Ref<VirtualCamera> live = VirtualCamera::Live();
    if (!IsActiveAndEnabled() || !live) return;

    Transform& pose = GetTransform();
    if (live != _live) {
        _leaving = IsBlending() ? nullptr : _live;
        _from = {pose.Position(), pose.Rotation(), _camera->FieldOfView()};
        _blendSeconds = _live.WasSet() ? live->blendTime.value_or(blendTime) : 0;
        _blendElapsed = 0;
        _live = live;
    }

    const float seconds = Time::Delta();
    VirtualCamera::Shot shot = live->Advance(seconds);
    _blendElapsed = std::min(_blendElapsed + seconds, _blendSeconds);
    if (IsBlending()) {
        if (_leaving) _from = _leaving->Advance(seconds);
        shot = Mix(_from, shot, glm::smoothstep(0.0f, _blendSeconds, _blendElapsed));
    }
    pose.SetPosition(shot.position);
    pose.SetRotation(shot.rotation);
    _camera->SetFieldOfView(shot.fieldOfView);
}

}  // namespace engine

/*
 * Runs in the frame's camera step, takes the shot of the live virtual camera and writes it to the
 * transform and the camera, mixed with the view being left while a blend lasts.
 */
#include "engine/render/camera_brain.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

VirtualCamera::Shot Mix(const VirtualCamera::Shot& from, const VirtualCamera::Shot& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace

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
        // IsBlending still tells of the old blend here, so this comes before _blendElapsed and
        // _blendSeconds change. A blend that is interrupted goes on from the mixed pose in _from,
        // without a jump.
        _leaving = IsBlending() ? nullptr : _live;
        _from = {pose.Position(), pose.Rotation(), _camera->FieldOfView()};
        // The first live camera is shown at once, as there is no view to leave.
        _blendSeconds = _live.WasSet() ? live->blendTime.value_or(blendTime) : 0;
        _blendElapsed = 0;
        _live = live;
    }

    const float seconds = Time::Delta();
    VirtualCamera::Shot shot = live->Advance(seconds);
    _blendElapsed = std::min(_blendElapsed + seconds, _blendSeconds);
    // Once the elapsed time reaches _blendSeconds, the live shot is used unmixed. At 0.25 of 1
    // second, smoothstep gives 0.15625.
    if (IsBlending()) {
        if (_leaving) _from = _leaving->Advance(seconds);
        shot = Mix(_from, shot, glm::smoothstep(0.0f, _blendSeconds, _blendElapsed));
    }
    pose.SetPosition(shot.position);
    pose.SetRotation(shot.rotation);
    _camera->SetFieldOfView(shot.fieldOfView);
}

}  // namespace engine

#pragma once

#include "engine/render/virtual_camera.h"

namespace engine {

class Camera;

/// Moves the camera beside it to the live virtual camera, and blends when another goes live.
class CameraBrain : public Component {
public:
    static void Describe(Type<CameraBrain>& type);

    float blendTime = 1;

protected:
    void OnCreated() override;

private:
    void Drive();
    bool IsBlending() const { return _blendElapsed < _blendSeconds; }

    Ref<Camera> _camera;
    Ref<VirtualCamera> _live;
    /// The view that a blend leaves. It keeps moving, unless the blend began in the middle of another.
    Ref<VirtualCamera> _leaving;
    VirtualCamera::Shot _from;
    float _blendElapsed = 0;
    float _blendSeconds = 0;
};

}  // namespace engine

#pragma once

#include "engine/render/camera.h"
#include "game/layer.h"

namespace game {

/// Gives the camera beside it the field of view of another.
class UiCam : public Component {
public:
    static void Describe(Type<UiCam>& type);

protected:
    void OnCreated() override;

private:
    void Update() override;

    Ref<Camera> _refCam;
    Ref<Camera> _camera;
};

}  // namespace game

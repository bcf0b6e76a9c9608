#pragma once

#include "engine/render/camera.h"
#include "gameplay/layer.h"

namespace gameplay {

/// Keeps its object facing the same way as the camera.
class FacingCam : public Component {
public:
    static void Describe(Type<FacingCam>& type);

private:
    /// Late, so that whatever it hangs from has turned already.
    void LateUpdate() override;

    /// Unset: the main camera.
    Ref<Camera> _cam;
};

}  // namespace gameplay

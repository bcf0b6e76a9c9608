#pragma once

#include <vector>

#include "devtools/layer.h"
#include "engine/math/rect.h"
#include "engine/scene/event.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Canvas;
}

namespace devtools {

/// Keeps the panel's child "SafeArea" within the part of the screen that no notch covers, and tells when the screen
/// turns or is resized.
class CanvasHelper : public UIComponent {
public:
    static void Describe(Type<CanvasHelper>& type);

    static Event<>& OnOrientationChange();
    static Event<>& OnResolutionChange();
    static bool IsLandscape();

    void ApplySafeArea();

protected:
    void OnCreated() override;
    void OnStarted() override { ApplySafeArea(); }
    void OnDestroyed() override;

private:
    void Update() override;

    Ref<Canvas> canvas;
    Ref<RectTransform> safeAreaTransform;
};

}  // namespace devtools

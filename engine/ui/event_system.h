#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Delivers fingers to the UI. That happens wherever there is a canvas; the component only holds the setting.
class EventSystem : public Component {
public:
    static constexpr int DEFAULT_DRAG_THRESHOLD = 10;

    static void Describe(Type<EventSystem>& type);

    /// In pixels.
    int PixelDragThreshold() const { return pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold = pixels; }

    /// Every element that catches touches at that screen position, the topmost first.
    static std::vector<Ref<SceneObject>> RaycastAll(const Vec2& position);
    /// The topmost of them.
    static Ref<SceneObject> Raycast(const Vec2& position);
    /// Whether that finger is on such an element, as of this frame. It is known before the finger events are raised.
    static bool IsPointerOverUI(int finger);

    /// As a press on it would. The selection is the object last pressed, and a press on nothing clears it.
    static void Select(const Ref<SceneObject>& object);

protected:
    void OnActivated() override;

private:
    int pixelDragThreshold = DEFAULT_DRAG_THRESHOLD;
};

}  // namespace engine

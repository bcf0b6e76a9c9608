#include "core/toolkit/ui_extensions.h"

#include "engine/input/input.h"
#include "engine/system/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"

namespace core {

int VessorRectTrasformExtensions::CountCornersVisibleFrom(const Ref<RectTransform>& rect, const Ref<Camera>&) {
    if (!rect) return 0;
    const Rect screen = Rect::FromMinMax(Vec2(0), Screen::Size());
    return static_cast<int>(
        std::ranges::count_if(rect->WorldCorners(), [&](const Vec3& corner) { return screen.Contains(corner); }));
}

bool EventSystemExtensions::IsTouchOverUIObject() {
    return std::ranges::any_of(EventSystem::RaycastAll(Input::PointerPosition()), [](const Ref<SceneObject>& hit) {
        return hit->IsActiveSelf() && hit->GetComponent<Button>();
    });
}

}  // namespace core

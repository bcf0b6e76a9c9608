/*
 * Turns a safe area in pixels into anchors, checked every frame and written only when they change;
 * derived classes supply the area.
 */
#include "gameplay/widgets/safe_area_container.h"

#include "engine/system/screen.h"

namespace gameplay {

void ASafeAreaContainer::Describe(Type<ASafeAreaContainer>& type) {
    type.Name("Tarvex.SafeArea.ASafeAreaContainer")
        .Field("_conformX", &ASafeAreaContainer::_conformX)
        .Field("_conformY", &ASafeAreaContainer::_conformY);
}

void ASafeAreaContainer::Update() {
    const Rect area = GetSafeArea();
    const glm::bvec2 conform(_conformX, _conformY);
    // With a flag off, that axis keeps the full 0 to 1. With it on, an area from 120 to 2280 on a
    // screen 2400 wide gives 0.05 to 0.95.
    const Anchors anchors{glm::mix(Vec2(0), area.Min() / Screen::Size(), conform),
                          glm::mix(Vec2(1), area.Max() / Screen::Size(), conform)};
    // Nothing is stored at first, which differs from any anchors, so the first update applies
    // them.
    if (std::exchange(_lastApplied, anchors) != anchors) GetRectTransform().SetAnchors(anchors);
}

void SimpleSafeAreaContainer::Describe(Type<SimpleSafeAreaContainer>& type) {
    type.Name("Tarvex.SafeArea.SimpleSafeAreaContainer").Base<ASafeAreaContainer>();
}

Rect SimpleSafeAreaContainer::GetSafeArea() const { return Screen::SafeArea(); }

}  // namespace gameplay

#pragma once

#include "engine/math/rect.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/layer.h"

namespace gameplay {

/// Lets a board that stands in the world (`ClearOfHud`) slide across the picture, so that one over something at the
/// edge, or under the HUD, can still be read and pressed: it slides no further than it takes to be whole in its room on
/// the screen and clear of what stands firmer.
class StayOnScreen : public UIComponent {
public:
    static void Describe(Type<StayOnScreen>& type);

    /// In pixels, where it may stand on a screen of that size.
    Rect Room(const Vec2& screen) const;

private:
    /// Shares of the screen's width and height to keep clear at the sides, and at the top for the bars there.
    float _sideMargin = 0.02f;
    float _topMargin = 0.1f;
};

}  // namespace gameplay

#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/layer.h"
#include "gameplay/widgets/hud_area.h"

namespace gameplay {

/// Slides a canvas that stands in the world across the picture, no further than it takes to keep it whole on the
/// screen and clear of the HUD (`HudArea`), so that a panel over something at the edge can still be read and pressed.
class StayOnScreen : public UIComponent {
public:
    static void Describe(Type<StayOnScreen>& type);

    /// Once the cameras have moved for the frame, so that the picture it is kept in is the one that is drawn.
    /// `inTheWay` holds what panels slide away from, in pixels (`HudArea::Taken` and the like), and gains this one.
    void Place(std::vector<Rect>& inTheWay);
    /// Sees that the panels are placed, and then the labels faded (`ClearOfHud`), late in every frame.
    static void PlaceEachFrame();

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// In pixels: the shortest move that takes the panel out from under what is in its way without leaving the screen.
    static Vec2 OutFromUnder(Rect panel, const Rect& screen, const std::vector<Rect>& taken);

    /// Shares of the screen's width and height to keep clear at the sides, and at the top for the bars there.
    float _sideMargin = 0.02f;
    float _topMargin = 0.1f;
    /// Where it stands in its parent when it is whole on the screen there.
    Vec3 _restPosition{};
    DrawnParts _drawn;
};

}  // namespace gameplay

/*
 * Works out the part of the screen left to a board once the margins are taken off.
 */
#include "gameplay/widgets/stay_on_screen.h"

namespace gameplay {

void StayOnScreen::Describe(Type<StayOnScreen>& type) {
    type.Name("TarvexHealth.UI.StayOnScreen")
        .Field("_sideMargin", &StayOnScreen::_sideMargin)
        .Field("_topMargin", &StayOnScreen::_topMargin);
}

Rect StayOnScreen::Room(const Vec2& screen) const {
    const float side = _sideMargin * screen.x;
    // With the default margins, a screen of 1000 by 2000 leaves x from 20 to 980 and y from 0 to
    // 1800; the bottom has no margin.
    return Rect::FromMinMax({side, 0}, {screen.x - side, screen.y * (1 - _topMargin)});
}

}  // namespace gameplay

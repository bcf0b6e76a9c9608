#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "gameplay/layer.h"

namespace gameplay {

class ClearOfHud;

/// Decides where each piece that stands in the world (`ClearOfHud`) — names, bars, badges and boards — lies on the
/// screen this frame, in one pass after the cameras have moved, so that what is placed is the picture that is drawn.
///
/// One rule of standing: what the player needs most is placed first and stands; the board he touches holds still,
/// then come his own name, his own badge and the board he can use, then the rest by their standing. Each piece then
/// tries the moves its kind allows (none, rising, or sliding: `StayOnScreen`), shortest first, and takes the first that
/// leaves it whole on the screen and on nothing placed before it; with none, it gives way at once.
class WorldLayout : public Object {
public:
    WorldLayout();

    void Add(Ref<ClearOfHud> piece);
    void Remove(const Ref<ClearOfHud>& piece);
    /// Places every piece now, as it is done each frame.
    void PlaceAll();

private:
    /// In the order in which they came into view, so that they are placed alike in every run.
    std::vector<Ref<ClearOfHud>> _pieces;
};

}  // namespace gameplay

#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/layer.h"

namespace gameplay {

/// Marks a part of the screen's HUD, such as the resource counters or the shop's cards, that the UI standing in the
/// world keeps out of (`WorldLayout`): boards slide clear of it, and pieces that cannot leave what they hang over fade
/// while they would lie under it.
class HudArea : public UIComponent {
public:
    static void Describe(Type<HudArea>& type);

    /// In pixels, of every one that is active and not faded out; with `slidingOnly`, only of those that boards slide
    /// away from, and with `firmOnly`, only of those that do not yield to what the player needs.
    static std::vector<Rect> Taken(bool slidingOnly = false, bool firmOnly = false);
    /// Every one that is active, in the order in which they became so.
    static const std::vector<Ref<HudArea>>& All();
    /// Active, and no group at or above it has faded it out.
    bool Shown() const;
    /// In pixels.
    Rect PixelRect() const;
    bool Yields() const { return _yields; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// Off for a part that shows only for moments, such as the news line: boards fade under it, rather than jump away
    /// and back.
    bool _panelsSlide = true;
    /// On for a part that the player can do without for a moment, such as the faint ring where the stick rests: what he
    /// needs, as the board of his tower, lies over it when there is no room for it anywhere else.
    bool _yields = false;
};

}  // namespace gameplay

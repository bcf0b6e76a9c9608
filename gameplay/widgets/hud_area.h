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
    /// away from.
    static std::vector<Rect> Taken(bool slidingOnly = false);
    /// Every one that is active, in the order in which they became so.
    static const std::vector<Ref<HudArea>>& All();
    /// Active, and no group at or above it has faded it out.
    bool Shown() const;
    /// In pixels.
    Rect PixelRect() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// Off for a part that shows only for moments, such as the news line: boards fade under it, rather than jump away
    /// and back.
    bool _panelsSlide = true;
};

}  // namespace gameplay

#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/layer.h"
#include "gameplay/widgets/drawn_parts.h"

namespace gameplay {

/// A canvas that stands in the world among the others: a name plate, a building's bar, an army badge or a board. The
/// world's layout (`WorldLayout`) places it in every frame by its standing: it stays where it hangs, rises or slides,
/// as far as its kind allows, to where it lies on nothing firmer and is whole on the screen, or else gives way at once.
/// It fades while it would lie under the HUD.
class ClearOfHud : public UIComponent {
public:
    static void Describe(Type<ClearOfHud>& type);

    /// In pixels, around what it draws this frame, without the pieces inside it that are placed on their own; none
    /// while nothing of it shows or it is behind the camera.
    std::optional<Rect> Drawn() const;

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class WorldLayout;

    /// What moves it: `_rises`, or the canvas itself.
    RectTransform& Mover() const { return _rises ? *_rises : GetRectTransform(); }
    /// Back where it hangs.
    void Rest();
    /// Across the picture by so many pixels from where it is, as its canvas faces the camera.
    void Shift(const Vec2& pixels);

    /// Seconds from wholly shown to hidden under the HUD, and back.
    float _fadeTime = 0.15f;
    /// Keeps off what the player must see (`InSight`), for a bar that may stand over his hero.
    bool _clearOfInSight = false;
    /// How firmly it keeps its place: the firmer are placed first, and the rest keep off them. 0 takes no part, for
    /// what is drawn under the others and gone in a moment, as a gain.
    float _standing = 0;
    /// A part of it, such as the plate of a badge over soldiers, or the whole (`@`), that rises over what it would lie
    /// on, rather than give way to it.
    Ref<RectTransform> _rises;
    /// That part steps aside or down from what it would lie across, rather than rise over it: a figure that flies up
    /// from a blow passes beside a name or stops under it, never across its letters.
    bool _aside = false;
    /// How far it may rise or step aside, in its own heights: beyond that it would name something else.
    float _mostRise = 2;

    /// Where its mover hangs, in its parent, known once it has started.
    Vec3 _restPosition{};
    bool _started = false;
    /// The piece that it is part of, placed just before it; none for one on its own.
    Ref<ClearOfHud> _within;
    /// The groups above it that may fade it out, looked up when it becomes active.
    std::vector<Ref<CanvasGroup>> _groupsAbove;
    /// It has something to press, as a board of upgrades: known once it has started.
    bool _pressable = false;
    /// Where it stood on the screen in the last frame, and how far it had moved to get there, in pixels.
    std::optional<Rect> _lastAt;
    Vec2 _lastMove{};
    /// The fingers that were down where it came up.
    std::vector<int> _cameUpUnder;
    mutable DrawnParts _drawn;
};

}  // namespace gameplay

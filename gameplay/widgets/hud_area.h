#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/layer.h"

namespace gameplay {

/// Marks a part of the screen's HUD, such as the resource counters or the shop's cards, that the UI standing in the
/// world keeps out of: panels slide clear of it (`StayOnScreen`), and labels that cannot leave what they hang over fade
/// while they would lie under it (`ClearOfHud`).
class HudArea : public UIComponent {
public:
    static void Describe(Type<HudArea>& type);

    /// In pixels, of every one that is active and not faded out; with `slidingOnly`, only of those that panels slide
    /// away from.
    static std::vector<Rect> Taken(bool slidingOnly = false);
    /// Active, and no group at or above it has faded it out.
    bool Shown() const;
    /// In pixels.
    Rect PixelRect() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// Off for a part that shows only for moments, such as the news line: panels fade under it, rather than jump away
    /// and back.
    bool _panelsSlide = true;
};

/// Marks a figure that the player must always see, such as his own hero: the labels that fade under the HUD and are
/// told to
/// (`ClearOfHud`) fade over it too.
class InSight : public Component {
public:
    static void Describe(Type<InSight>& type);

    /// In pixels, of every one that is active and before the camera.
    static std::vector<Rect> Taken();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// In pixels, around the figure drawn by its own renderer at rest; none while it is behind the camera.
    std::optional<Rect> PixelRect() const;
};

/// Measures what a piece of world UI draws, frame after frame: the graphics below it are looked up again only when
/// the tree below it has changed.
class DrawnParts {
public:
    /// In pixels, around the graphics drawn at and below `top`; a text takes the width of its letters. With `nested`,
    /// also those of the labels inside it that are laid out on their own (`ClearOfHud`).
    std::optional<Rect> Measure(const RectTransform& top, bool nested);

private:
    struct Part {
        Ref<const Transform> node;
        Ref<CanvasGroup> group;
        Ref<Graphic> graphic;
        Ref<Text> text;
        /// A label inside, laid out on its own.
        bool label;
        /// Past the parts below it.
        std::size_t next;
    };

    void Add(const Transform& node, bool top);
    bool Current(const Transform& top) const;

    std::vector<Part> _parts;
};

/// Fades a canvas that stands in the world while it would lie under the HUD, and brings it back once it is clear.
class ClearOfHud : public UIComponent {
public:
    static void Describe(Type<ClearOfHud>& type);

    /// Each frame, once the cameras and the panels have moved.
    static void FadeAll();
    /// In pixels, of every one shown whose standing is above `standing` and that does not slide (`StayOnScreen`):
    /// what a panel of that standing slides clear of.
    static std::vector<Rect> HeldAbove(int standing);

    /// In pixels, around what it draws this frame, without the labels inside it that are laid out on their own; none
    /// while nothing of it shows or it is behind the camera.
    std::optional<Rect> Drawn() const;

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Fade(const std::vector<Rect>& taken, const std::vector<Rect>& inSight, std::vector<Rect>& held);
    /// `Fade` for one that takes part among the world's labels: `held` has what it must keep off, and gains it.
    void GiveWay(Canvas& canvas, const std::vector<Rect>& taken, const std::vector<Rect>& inSight,
                 std::vector<Rect>& held);

    /// Seconds from wholly shown to hidden, and back.
    float _fadeTime = 0.15f;
    /// Also while it would lie over what the player must see (`InSight`), for a bar that may stand over his hero.
    bool _clearOfInSight = false;
    /// How firmly it keeps its place among the world's labels and panels: one that would lie on another of a higher
    /// standing, or on one of the same shown before it, or that the screen's edge would cut, gives way to it at once.
    /// 0 takes no part, for what is drawn under the others and gone in a moment, as a gain.
    int _standing = 0;
    /// A part of it, such as the plate of a badge over soldiers, that rises over what it would lie on, rather than
    /// give way to it.
    Ref<RectTransform> _rises;
    Vec2 _risesFrom{};
    /// The groups above it that may fade it out, looked up when it becomes active.
    std::vector<Ref<CanvasGroup>> _groupsAbove;
    mutable DrawnParts _drawn;
};

/// Where a canvas that stands in the world lies on the screen, in pixels; none while it is behind the camera.
std::optional<Rect> ScreenRectOf(const RectTransform& canvas);
/// In pixels, around the graphics drawn at and below an element of a canvas in the world; a text takes the width of
/// its letters. With `nested`, also those of the labels inside it that are laid out on their own (`ClearOfHud`).
std::optional<Rect> DrawnRectOf(const RectTransform& element, bool nested);

}  // namespace gameplay

#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/rect_transform.h"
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

/// Fades a canvas that stands in the world while it would lie under the HUD, and brings it back once it is clear.
class ClearOfHud : public UIComponent {
public:
    static void Describe(Type<ClearOfHud>& type);

    /// Each frame, once the cameras and the panels have moved.
    static void FadeAll();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Fade(const std::vector<Rect>& taken, const std::vector<Rect>& inSight);

    /// Seconds from wholly shown to hidden, and back.
    float _fadeTime = 0.15f;
    /// Also while it would lie over what the player must see (`InSight`), for a bar that may stand over his hero.
    bool _clearOfInSight = false;
};

/// Where a canvas that stands in the world lies on the screen, in pixels; none while it is behind the camera.
std::optional<Rect> ScreenRectOf(const RectTransform& canvas);

}  // namespace gameplay

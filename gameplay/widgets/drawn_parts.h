#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/layer.h"

namespace gameplay {

/// Below this a group or a canvas counts as faded out.
constexpr float FADED_OUT = 0.05f;

/// Measures what a piece of world UI draws, frame after frame: the graphics below it are looked up again only when
/// the tree below it has changed.
class DrawnParts {
public:
    /// In pixels, around the graphics drawn at and below `top`; a text takes the width of its letters. With `nested`,
    /// also those of the pieces inside it that are placed on their own (`ClearOfHud`).
    std::optional<Rect> Measure(const RectTransform& top, bool nested);

private:
    struct Part {
        Ref<const Transform> node;
        Ref<CanvasGroup> group;
        Ref<Graphic> graphic;
        Ref<Text> text;
        /// A piece inside, placed on its own.
        bool piece;
        /// Past the parts below it.
        std::size_t next;
    };

    void Add(const Transform& node, bool top);
    bool Current(const Transform& top) const;

    std::vector<Part> _parts;
};

/// Where a canvas that stands in the world lies on the screen, in pixels; none while it is behind the camera.
std::optional<Rect> ScreenRectOf(const RectTransform& canvas);
/// In pixels, around the graphics drawn at and below an element of a canvas in the world; a text takes the width of
/// its letters. With `nested`, also those of the pieces inside it that are placed on their own (`ClearOfHud`).
std::optional<Rect> DrawnRectOf(const RectTransform& element, bool nested);

}  // namespace gameplay

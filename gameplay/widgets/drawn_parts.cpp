/*
 * Finds the pixels that world UI covers by projecting the corners of its rectangles and joining
 * the boxes. `DrawnParts` flattens a tree into a depth-first list with its components looked up.
 * Each measurement first compares that list with the live tree, rebuilds it if they differ, then
 * runs along it and leaps over hidden branches. Positions, alphas and text widths are read anew
 * every time, so only the lookups are kept.
 */
#include "gameplay/widgets/drawn_parts.h"

#include <algorithm>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/screen_projector.h"
#include "engine/ui/canvas.h"
#include "gameplay/widgets/clear_of_hud.h"

namespace gameplay {

std::optional<Rect> ScreenRectOf(const RectTransform& canvas) {
    const Ref<Canvas> root = Canvas::RootOf(canvas);
    const Ref<Camera> camera = root ? root->GetCamera() : Camera::Main();
    if (!camera) return std::nullopt;
    const ScreenProjector project(*camera);
    // Inverted limits, so that the first corner replaces both.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : canvas.WorldCorners()) {
        const Vec3 pixel = project(corner);
        // A point behind the camera has no usable pixel, so one such corner voids the whole
        // rectangle.
        if (pixel.z <= 0) return std::nullopt;
        low = glm::min(low, Vec2(pixel));
        high = glm::max(high, Vec2(pixel));
    }
    return Rect::FromMinMax(low, high);
}

// Builds its list anew on every call; a caller that measures the same element each frame saves the
// lookups by keeping a `DrawnParts` of its own.
std::optional<Rect> DrawnRectOf(const RectTransform& element, bool nested) {
    return DrawnParts().Measure(element, nested);
}

void DrawnParts::Add(const Transform& node, bool top) {
    // An index rather than a reference, since the recursion grows the vector and may move its
    // elements. For A with children B and D, and C under B, the list is A, B, C, D and `next`
    // becomes 4, 3, 3, 4: skipping B lands on D.
    const std::size_t at = _parts.size();
    // The top is never marked as a piece, or a `ClearOfHud` that measures itself without `nested`
    // would skip everything.
    _parts.push_back({Ref<const Transform>(&node), node.GetComponent<CanvasGroup>(), node.GetComponent<Graphic>(),
                      node.GetComponent<Text>(), !top && node.GetComponent<ClearOfHud>(), 0});
    for (int child = 0; child < node.ChildCount(); ++child) Add(node.Child(child), false);
    _parts[at].next = _parts.size();
}

// Compares objects only, so their components are taken to be those found when the list was built.
bool DrawnParts::Current(const Transform& top) const {
    // The same objects in the same order, which walking the tree tells without looking a component up.
    std::size_t index = 0;
    const auto same = [&](const auto& self, const Transform& node) -> bool {
        if (index >= _parts.size() || _parts[index].node.Get() != &node) return false;
        ++index;
        for (int child = 0; child < node.ChildCount(); ++child)
            if (!self(self, node.Child(child))) return false;
        return true;
    };
    // The walk alone would miss objects removed from the end, which leave the list longer than the
    // tree.
    return same(same, top) && index == _parts.size();
}

std::optional<Rect> DrawnParts::Measure(const RectTransform& top, bool nested) {
    if (!Current(top.GetTransform())) {
        _parts.clear();
        Add(top.GetTransform(), true);
    }
    const Ref<Canvas> root = Canvas::RootOf(top);
    const Ref<Camera> camera = root ? root->GetCamera() : Camera::Main();
    if (!camera) return std::nullopt;
    const ScreenProjector project(*camera);
    std::optional<Rect> drawn;
    for (std::size_t index = 0; index < _parts.size();) {
        const Part& part = _parts[index];
        const Transform& node = *part.node;  // the tree was just found the same, so it stands
        if (!node.GetSceneObject().IsActiveSelf() || node.LocalScale().x <= 0 || node.LocalScale().y <= 0 ||
            (part.group && part.group->Alpha() <= FADED_OUT) || (part.piece && !nested)) {
            // What hides an object hides all below it, so the whole branch is passed over.
            index = part.next;
            continue;
        }
        ++index;
        // The index has already moved on to the first child, so a plain container is passed over
        // but its children are still measured.
        if (!part.graphic) continue;
        const RectTransform& rect = part.graphic->GetRectTransform();
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const Vec3& corner : rect.WorldCorners()) {
            const Vec3 pixel = project(corner);
            if (pixel.z <= 0) return std::nullopt;  // behind the camera
            low = glm::min(low, Vec2(pixel));
            high = glm::max(high, Vec2(pixel));
        }
        // A line of text draws no wider than its letters, about the middle of its rectangle.
        if (part.text && rect.Size().x > 0) {
            // Both widths are in the text's own units, so their ratio holds in pixels at any
            // scale. Letters 50 wide in a rectangle of 200 give 0.25, and pixels 100 to 180 shrink
            // to 130 to 150. The cap keeps overflowing letters from widening the box.
            const float share = std::min(1.0f, part.text->DrawnWidth() / rect.Size().x);
            const float middle = (low.x + high.x) / 2, half = (high.x - low.x) * share / 2;
            low.x = middle - half;
            high.x = middle + half;
        }
        // An empty box, as of a text with no drawn width, must not stretch the result to where it
        // stands.
        if (high.x <= low.x || high.y <= low.y) continue;
        const Rect at = Rect::FromMinMax(low, high);
        drawn = drawn ? Rect::FromMinMax(glm::min(drawn->Min(), at.Min()), glm::max(drawn->Max(), at.Max())) : at;
    }
    return drawn;
}

}  // namespace gameplay

#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// What a rectangle asks of a layout along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its share of the space that is left over.
    float flexible = 0;
};

/// Runs layout groups and fitters: late in a frame, and only where something has changed.
class Layout {
public:
    static void MarkDirty(RectTransform& rect);
    /// Lays out the rectangle and everything below it before returning.
    static void RebuildNow(RectTransform& rect);
    /// Does at once all that is due.
    static void Flush();
    /// From its `LayoutElement`, else its layout group, else its graphic.
    static LayoutSize Measure(const RectTransform& rect, Axis axis);
};

/// A component whose fields bear on layout.
class LayoutComponent : public UIComponent {
public:
    void OnFieldChanged() override { MarkDirty(); }

protected:
    void OnActivated() override { MarkDirty(); }
    void OnDeactivated() override { MarkDirty(); }
    void MarkDirty() const;
};

}  // namespace engine

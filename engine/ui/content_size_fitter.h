#pragma once

#include <algorithm>

#include "engine/ui/layout.h"

namespace engine {

/// Gives its own rectangle the size that its text or its layout group prefers, up to `maxSize` where that is set.
class ContentSizeFitter : public LayoutComponent {
public:
    static void Describe(Type<ContentSizeFitter>& type);

    bool Fits(Axis axis) const { return axis == HORIZONTAL ? fitWidth : fitHeight; }
    /// What it gives its rectangle along that axis, for what the content prefers.
    float Fitted(Axis axis, float preferred) const {
        return maxSize[axis] > 0 ? std::min(preferred, maxSize[axis]) : preferred;
    }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    bool fitWidth = false;
    bool fitHeight = false;
    /// 0 or less along an axis for no bound. A text with `bestFit` in a rectangle held to it shrinks to fit.
    Vec2 maxSize{0};
};

}  // namespace engine

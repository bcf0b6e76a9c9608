#pragma once

#include "engine/ui/layout.h"

namespace engine {

/// Overrides what its rectangle asks of a layout. A negative number leaves that wish as it is.
class LayoutElement : public LayoutComponent {
public:
    static void Describe(Type<LayoutElement>& type);

    bool IgnoresLayout() const { return ignoreLayout; }
    void SetPreferredSize(const Vec2& value);
    LayoutSize Override(LayoutSize size, Axis axis) const;

    /// The enabled one beside the rectangle, if any.
    static const LayoutElement* Of(const RectTransform& rect);

private:
    Vec2 minSize{-1};
    Vec2 preferredSize{-1};
    Vec2 flexible{-1};
    bool ignoreLayout = false;
};

}  // namespace engine

#pragma once

#include "engine/ui/layout.h"

namespace engine {

/// Gives its own rectangle the size that its text or its layout group prefers.
class ContentSizeFitter : public LayoutComponent {
public:
    static void Describe(Type<ContentSizeFitter>& type);

    bool Fits(Axis axis) const { return axis == HORIZONTAL ? fitWidth : fitHeight; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    bool fitWidth = false;
    bool fitHeight = false;
};

}  // namespace engine

#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// Hides whatever its children draw outside its rectangle, and keeps touches there from reaching them.
class Mask : public UIComponent {
public:
    static void Describe(Type<Mask>& type);

    /// In its own space.
    Rect Area() const { return padding.Shrink(GetRectTransform().GetRect()); }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Insets padding;
};

}  // namespace engine

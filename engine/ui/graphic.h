#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Painter;

/// Something that a canvas draws in a rectangle. A scene object has at most one.
class Graphic : public UIComponent {
public:
    static void Describe(Type<Graphic>& type);

    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    /// It catches touches even when no component beside it handles them.
    bool RaycastTarget() const { return raycastTarget; }

    /// The size it would like in a layout. The height may depend on the present width.
    virtual float PreferredSize(Axis /*axis*/) const { return 0; }
    /// Draws it in `rect` of its own space.
    virtual void Paint(Painter& painter, const Rect& rect) const = 0;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    /// Its preferred size has changed.
    void MarkLayoutDirty() const;

private:
    Color color;
    bool raycastTarget = false;
};

}  // namespace engine

#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// Scales the screen canvas beside it, so that the reference resolution always fits on the screen. The canvas is
/// taller than the reference on a narrower screen, and wider on a wider one.
class CanvasScaler : public UIComponent {
public:
    static void Describe(Type<CanvasScaler>& type);

    const Vec2& ReferenceResolution() const { return referenceResolution; }
    float ScaleFactor() const;

protected:
    void OnCreated() override;

private:
    Vec2 referenceResolution{1080, 1920};
};

}  // namespace engine

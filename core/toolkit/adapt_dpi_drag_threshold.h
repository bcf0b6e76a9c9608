#pragma once

#include "core/layer.h"
#include "engine/scene/component.h"

namespace core {

/// Makes the distance at which a drag begins the same on every screen, by setting the event system beside it.
class AdaptDpiDragThreshold : public Component {
public:
    static void Describe(Type<AdaptDpiDragThreshold>& type);

    int referenceDpi = 100;
    float referencePixelDrag = 8;

protected:
    void OnCreated() override;
};

}  // namespace core

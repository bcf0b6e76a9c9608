#pragma once

#include "core/layer.h"
#include "engine/scene/component.h"

namespace core {

/// Spins its object, as a busy indicator does.
class UIRotator : public Component {
public:
    static void Describe(Type<UIRotator>& type);

    /// Degrees per second.
    Vec3 rotationSpeed{0, 0, 180};

private:
    void Update() override;
};

}  // namespace core

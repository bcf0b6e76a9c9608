#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

/// One sun, the ambient light and the blob shadows.
struct Lighting {
    /// The way the light travels.
    Vec3 direction{0.42f, -0.78f, 0.46f};
    Color color{0.42f, 0.37f, 0.24f};
    /// The ambient light on what faces up, and on what faces down.
    Color skyColor{0.70f, 0.73f, 0.81f};
    Color groundColor{0.60f, 0.59f, 0.68f};
    Color shadowColor{0.05f, 0.14f, 0.26f, 0.33f};
    /// Where shadows fall and particles land.
    float groundHeight = 0;

    /// What a surface's colour is multiplied by. The mesh shader does the same.
    Vec3 On(const Vec3& normal) const;
};

/// Lights the world while it is the sun that was activated last.
class Sun : public Component, public Lighting {
public:
    static void Describe(Type<Sun>& type);

    /// The defaults when there is no sun.
    static Lighting Current();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace engine

#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

/// One sun, the ambient light and the blob shadows.
struct Lighting {
    /// The way the light travels.
    Vec3 direction{0.45f, -0.8f, 0.4f};
    Color color{0.52f, 0.46f, 0.34f};
    /// The ambient light on what faces up, and on what faces down.
    Color skyColor{0.60f, 0.65f, 0.74f};
    Color groundColor{0.46f, 0.47f, 0.58f};
    Color shadowColor{0.08f, 0.12f, 0.25f, 0.38f};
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

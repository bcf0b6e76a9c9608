/*
 * Works out the light on a surface and picks the sun that supplies it. Suns join and leave a list
 * of active ones as they are switched, and Current copies the lighting of the last.
 */
#include "engine/render/sun.h"

#include "engine/scene/active_list.h"

namespace engine {

Vec3 Lighting::On(const Vec3& normal) const {
    // The direction points away from the sun, hence the minus. Surfaces turned away get 0 rather
    // than negative light.
    const float facing = std::max(-Dot(normal, Normalized(direction)), 0.0f);
    return (Lerp(groundColor, skyColor, normal.y * 0.5f + 0.5f) + color * facing).ToVec4();
}

void Sun::Describe(Type<Sun>& type) {
    type.Name("Sun")
        .Field("direction", &Sun::direction)
        .Field("color", &Sun::color)
        .Field("skyColor", &Sun::skyColor)
        .Field("groundColor", &Sun::groundColor)
        .Field("shadowColor", &Sun::shadowColor)
        .Field("groundHeight", &Sun::groundHeight);
}

Lighting Sun::Current() {
    const auto& suns = ActiveList<Sun>::All();
    return suns.empty() ? Lighting() : static_cast<const Lighting&>(*suns.back());
}

void Sun::OnActivated() { ActiveList<Sun>::Add(*this); }

void Sun::OnDeactivated() { ActiveList<Sun>::Remove(*this); }

}  // namespace engine

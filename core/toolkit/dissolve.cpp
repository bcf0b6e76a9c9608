/*
 * Adds a dissolve mask and colour to the masked effect, and derives the mask's offset from the
 * transform's position.
 */
#include "core/toolkit/dissolve.h"

namespace core {

void Dissolve::Describe(Type<Dissolve>& type) {
    type.Name("Dissolve")
        .Base<MaskedScreenEffect>()
        .Field("DissolveMask", &Dissolve::DissolveMask)
        .Field("DissolveColor", &Dissolve::DissolveColor)
        .Field("PerspectiveFactor", &Dissolve::PerspectiveFactor);
}

void Dissolve::WriteProperties(PropertyBlock& properties) {
    // Set before the base call, so that anything the base writes from `Offset` is current.
    Offset = Vec2(GetTransform().Position()) * PerspectiveFactor;
    MaskedScreenEffect::WriteProperties(properties);
    properties.SetTexture("_Mask", DissolveMask);
    properties.SetColor("_DissolveColor", DissolveColor);
}

}  // namespace core

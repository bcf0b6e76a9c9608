/*
 * Writes the deform's force and mask into the property block after the base effect's own values,
 * and registers both as fields.
 */
#include "core/toolkit/deform.h"

namespace core {

void Deform::Describe(Type<Deform>& type) {
    type.Name("Graphic.Deform").Base<MaskedScreenEffect>().Field("Force", &Deform::Force).Field("Mask", &Deform::Mask);
}

void Deform::WriteProperties(PropertyBlock& properties) {
    MaskedScreenEffect::WriteProperties(properties);
    properties.SetFloat("_Force", Force);
    properties.SetTexture("_DeformTexture", Mask);
}

}  // namespace core

#include "core/toolkit/masked_screen_effect.h"

namespace core {

void MaskedScreenEffect::Describe(Type<MaskedScreenEffect>& type) {
    type.Name("Graphic.MaskedScreenEffect")
        .Base<ScreenEffect>()
        .Field("Gradient", &MaskedScreenEffect::Gradient)
        .Field("Offset", &MaskedScreenEffect::Offset)
        .Field("Scale", &MaskedScreenEffect::Scale);
}

void MaskedScreenEffect::WriteProperties(PropertyBlock& properties) {
    properties.SetFloat("_Gradient", Gradient);
    properties.SetFloat("_Progress", Progress);
    properties.SetVector("_Offset", Offset);
    properties.SetVector("_Scale", Scale);
}

}  // namespace core

#include "core/toolkit/shock_wave.h"

namespace core {

void ShockWave::Describe(Type<ShockWave>& type) {
    type.Name("Graphic.ShockWave")
        .Base<ScreenEffect>()
        .Field("WaveWidth", &ShockWave::WaveWidth, AtLeast{0, "a size cannot be negative"})
        .Field("Force", &ShockWave::Force)
        .Field("Origin", &ShockWave::Origin);
}

void ShockWave::WriteProperties(PropertyBlock& properties) {
    properties.SetFloat("_Progress", Progress);
    properties.SetFloat("_Width", WaveWidth);
    properties.SetFloat("_Force", Force);
    properties.SetVector("_Origin", Origin);
}

}  // namespace core

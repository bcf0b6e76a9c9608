#pragma once

#include "core/toolkit/screen_effect.h"

namespace core {

/// A ring that runs outwards and bends the picture under it.
class ShockWave : public ScreenEffect {
public:
    static void Describe(Type<ShockWave>& type);

    float WaveWidth = 0.1f;
    float Force = 0.1f;
    Vec2 Origin;

protected:
    void WriteProperties(PropertyBlock& properties) override;
};

}  // namespace core

#pragma once

#include "core/toolkit/masked_screen_effect.h"

namespace core {

/// Pushes the picture about, in the directions that the red and green of a mask give.
class Deform : public MaskedScreenEffect {
public:
    static void Describe(Type<Deform>& type);

    float Force = 0;
    Ref<Texture> Mask;

protected:
    void WriteProperties(PropertyBlock& properties) override;
};

}  // namespace core

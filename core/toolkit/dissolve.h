#pragma once

#include "core/toolkit/masked_screen_effect.h"

namespace core {

/// Eats the picture away into one colour.
class Dissolve : public MaskedScreenEffect {
public:
    static void Describe(Type<Dissolve>& type);

    Ref<Texture> DissolveMask;
    Color DissolveColor = Color::Black();
    /// The mask follows the camera by this much, which replaces `Offset`.
    float PerspectiveFactor = 1;

protected:
    void WriteProperties(PropertyBlock& properties) override;
};

}  // namespace core

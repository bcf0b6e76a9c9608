#pragma once

#include "core/toolkit/screen_effect.h"

namespace core {

/// An effect that spreads over the screen as a mask says, its darkest parts first.
class MaskedScreenEffect : public ScreenEffect {
public:
    static void Describe(Type<MaskedScreenEffect>& type);

    /// How soft the spreading edge is.
    float Gradient = 1;
    /// Of the mask.
    Vec2 Offset;
    Vec2 Scale{1};

protected:
    void WriteProperties(PropertyBlock& properties) override;
};

}  // namespace core

#pragma once

#include "gameplay/effects/effect.h"

namespace gameplay {

/// Stops the game's clock for a few frames, to give a blow its weight.
class FrameFreezeEffect : public Effect {
public:
    static void Describe(Type<FrameFreezeEffect>& type);

protected:
    void DoTrigger() override;

private:
    int framesCount = 1;

    RoutineHandle _freeze;
};

}  // namespace gameplay

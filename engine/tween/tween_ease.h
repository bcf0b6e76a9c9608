#pragma once

#include "engine/fwd.h"

namespace engine {

/// How a tween, or a clip between two keys, paces its way from one value to the next.
enum class TweenEase {
    LINEAR,
    IN,      ///< starts slowly
    OUT,     ///< arrives slowly
    IN_OUT,  ///< both, as a pendulum does
    BACK,    ///< overshoots by a tenth and settles
    STEP     ///< waits, and jumps on arrival
};

void Describe(EnumType<TweenEase>& type);

/// The share of the way covered after that share of the time. Exactly 0 at the start and exactly 1 at the end.
float Eased(TweenEase ease, float time);

}  // namespace engine

#pragma once

#include "engine/scene/event.h"

namespace engine {

enum class HapticPattern { LIGHT_IMPACT, MEDIUM_IMPACT, HEAVY_IMPACT };

/// Short pulses that the hand feels. A device without haptics plays nothing.
class Haptics {
public:
    static void Play(HapticPattern pattern) { Played().Invoke(pattern); }
    /// The window listens here; so can a test.
    static Event<HapticPattern>& Played();
};

}  // namespace engine

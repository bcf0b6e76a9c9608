/*
 * Keeps the event that `Play` invokes in an engine slot.
 */
#include "engine/system/haptics.h"

#include "engine/engine.h"

namespace engine {

Event<HapticPattern>& Haptics::Played() { return Engine::Slot<Event<HapticPattern>>(); }

}  // namespace engine

/*
 * Gives the three states of a hero at a barracks the names under which the type system knows them.
 */
#include "game/buildings/unit_builder_events.h"

namespace game {

void Describe(EnumType<UnitBuilderState>& type) {
    type.Name("UnitBuilder.Behaviour.UnitBuilderController+STATE")
        .Value("OUT_OF_RANGE", UnitBuilderState::OUT_OF_RANGE)
        .Value("IN_RANGE", UnitBuilderState::IN_RANGE)
        .Value("CAN_BUY", UnitBuilderState::CAN_BUY);
}

}  // namespace game

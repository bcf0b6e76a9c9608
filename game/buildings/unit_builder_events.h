#pragma once

#include "game/layer.h"
#include "gameplay/entities/entity_behavior.h"
#include "gameplay/events/game_event.h"

namespace game {

class ResourceRewardData;
class UnitBuilderController;
class UnitData;

/// Where a hero stands towards a barracks of its own.
enum class UnitBuilderState {
    OUT_OF_RANGE,
    IN_RANGE,
    CAN_BUY  ///< it has been in range for a moment, and stands still
};
void Describe(EnumType<UnitBuilderState>& type);

struct UnitBuilderUpdateEvent : GameEvent<Ref<UnitBuilderController>, UnitBuilderState> {
    static void Describe(Type<UnitBuilderUpdateEvent>& type) {
        DescribeChannel(type, "UnitBuilder.Event.UnitBuilderUpdateEvent");
    }
};

/// (buyer, kind): an order for the barracks that the buyer is at.
struct UnitBuyEvent : GameEvent<Ref<UnitBuilderController>, Ref<UnitData>> {
    static void Describe(Type<UnitBuyEvent>& type) { DescribeChannel(type, "UnitBuilder.Event.UnitBuyEvent"); }
};

/// (buyer, what it has too little of)
struct NotEnoughCoinsEvent : GameEvent<Ref<EntityBehavior>, Ref<ResourceRewardData>> {
    static void Describe(Type<NotEnoughCoinsEvent>& type) {
        DescribeChannel(type, "UnitBuilder.Event.NotEnoughCoinsEvent");
    }
};

}  // namespace game

#pragma once

#include "game/layer.h"
#include "gameplay/events/game_event.h"

namespace game {

/// One more seat is taken.
struct PlayerJoinedEvent : GameEvent<> {
    static void Describe(Type<PlayerJoinedEvent>& type) { DescribeChannel(type, "Game.Events.PlayerJoinedEvent"); }
};

/// All seats are taken. The intro follows at once.
struct MatchmakingCompletedEvent : GameEvent<> {
    static void Describe(Type<MatchmakingCompletedEvent>& type) {
        DescribeChannel(type, "Game.Events.MatchmakingCompletedEvent");
    }
};

}  // namespace game

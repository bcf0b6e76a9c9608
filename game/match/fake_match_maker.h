#pragma once

#include "engine/scene/component.h"
#include "game/layer.h"
#include "gameplay/events/game_event.h"

namespace game {

struct GameData;
class InGameState;
struct LevelLoadedEvent;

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

/// Once a level has loaded, fills the seats one by one as if people were joining, and then starts the intro.
class FakeMatchMaker : public Component {
public:
    static void Describe(Type<FakeMatchMaker>& type);

protected:
    void OnCreated() override;

private:
    void OnLevelLoaded();
    Routine JoinRoutine();

    Ref<GameData> _gameData;
    Ref<InGameState> _inGameState;
    Ref<LevelLoadedEvent> _levelLoadedEvent;
    Ref<PlayerJoinedEvent> _playerJoinedEvent;
    Ref<MatchmakingCompletedEvent> _matchmakingCompletedEvent;
};

}  // namespace game

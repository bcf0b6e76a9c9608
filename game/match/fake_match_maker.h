#pragma once

#include "engine/scene/component.h"
#include "game/layer.h"
#include "game/match/matchmaking_events.h"

namespace game {

struct GameData;
class InGameState;
struct LevelLoadedEvent;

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

#include "game/match/game_data.h"

#include "core/services/dependency.h"

namespace game {

void GameData::Describe(Type<GameData>& type) {
    type.Name("Data.Game.GameData")
        .Mark(Dependency{})
        .Field("seats", &GameData::seats)
        .Field("playerJoinInterval", &GameData::playerJoinInterval)
        .Field("endGameDelay", &GameData::endGameDelay)
        .Field("introDuration", &GameData::introDuration)
        .Field("switchIntroCamDuration", &GameData::switchIntroCamDuration)
        .Field("gameDuration", &GameData::gameDuration)
        .Field("endCountdownSecs", &GameData::endCountdownSecs)
        .Field("overtimeDuration", &GameData::overtimeDuration);
}

}  // namespace game

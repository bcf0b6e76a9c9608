/*
 * Binds the match settings, with the limits each must keep, and checks the seats against the
 * armies once the asset has loaded. The field limits look at one value at a time, so the
 * comparison with another asset is left to OnLoaded.
 */
#include "game/match/game_data.h"

#include <fmt/format.h>

#include "core/services/dependency.h"
#include "game/army/army_data.h"

namespace game {

void GameData::Describe(Type<GameData>& type) {
    type.Name("Data.Game.GameData")
        .Mark(Dependency{})
        .Field("seats", &GameData::seats, AtLeast{1, "the player takes a seat"})
        .Field("playerJoinInterval", &GameData::playerJoinInterval, AtLeast{0, "a time cannot be negative"})
        .Field("endGameDelay", &GameData::endGameDelay, AtLeast{0, "a time cannot be negative"})
        .Field("introDuration", &GameData::introDuration, AtLeast{0, "a time cannot be negative"})
        .Field("switchIntroCamDuration", &GameData::switchIntroCamDuration, AtLeast{0, "a time cannot be negative"})
        .Field("gameDuration", &GameData::gameDuration, Above{0, "a match of no time is over as it starts"})
        .Field("endCountdownSecs", &GameData::endCountdownSecs, AtLeast{0, "a time cannot be negative"})
        .Field("overtimeDuration", &GameData::overtimeDuration, AtLeast{0, "a time cannot be negative"})
        .Inject("_armies", &GameData::_armies);
}

void GameData::OnLoaded() {
    // Without an army set the check is skipped. With 4 armies, 4 seats pass and 5 throw.
    if (_armies && seats > _armies->Count()) {
        throw ArgumentError(
            fmt::format("seats: {} is more than the {} armies that can take them", seats, _armies->Count()));
    }
}

}  // namespace game

/*
 * Adds the match's assets, components and event channels to the registry in one call.
 * `StateMachine` is not among them, being a plain template that its controlled object owns.
 */
#include "game/match/register_types.h"

#include "engine/types/type_registry.h"
#include "game/match/animation_event_listener.h"
#include "game/match/cheats_manager.h"
#include "game/match/fake_match_maker.h"
#include "game/match/game_data.h"
#include "game/match/in_game_manager.h"
#include "game/match/in_game_spawner_root_setter.h"
#include "game/match/in_game_state.h"
#include "game/match/matchmaking_events.h"
#include "game/match/time_manager.h"
#include "game/match/tips_data.h"

namespace game {

void RegisterMatchTypes(TypeRegistry& types) {
    types.Add<InGameState>();
    types.Add<GameData>();
    types.Add<TipsData>();
    // Has no include of its own here: its definition comes in through
    // in_game_spawner_root_setter.h.
    types.Add<InGameSpawnerRoot>();
    types.Add<InGameSpawnerRootSetter>();
    types.Add<FakeMatchMaker>();
    types.Add<PlayerJoinedEvent>();
    types.Add<MatchmakingCompletedEvent>();
    types.Add<InGameManager>();
    // Declared beside the component it belongs to, in in_game_manager.h, as `TimeEvent` is in
    // time_manager.h.
    types.Add<EndGameEvent>();
    types.Add<TimeManager>();
    types.Add<TimeEvent>();
    types.Add<AnimationEventListener>();
    types.Add<CheatsManager>();
}

}  // namespace game

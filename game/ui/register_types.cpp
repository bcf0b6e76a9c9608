/*
 * Hands the UI classes to the type registry in one call, in small groups.
 */
#include "game/ui/register_types.h"

#include "engine/types/type_registry.h"
#include "game/ui/amount_tweener.h"
#include "game/ui/barracks_ui.h"
#include "game/ui/barracks_ui_item.h"
#include "game/ui/countdown_ui.h"
#include "game/ui/game_manager.h"
#include "game/ui/game_over_ui.h"
#include "game/ui/generic_buy_button.h"
#include "game/ui/home_ui.h"
#include "game/ui/in_game_canvas_ui.h"
#include "game/ui/info_log_ui.h"
#include "game/ui/intro_arrow.h"
#include "game/ui/level_load_failed_ui.h"
#include "game/ui/player_name_selector_ui.h"
#include "game/ui/player_name_ui.h"
#include "game/ui/timer_ui.h"
#include "game/ui/towers_ui.h"
#include "game/ui/tuto_ui.h"
#include "game/ui/units_counter_ui.h"
#include "game/ui/waiting_for_opponents_ui.h"

namespace game {

// A new type needs both its header above and its name in one of these lists, because Add takes the
// classes themselves as template arguments. One header can bring several:
// waiting_for_opponents_ui.h gives the screen and its slot. The structs nested in TowersUI have a
// Describe as well, but are not listed here.
void RegisterUiTypes(TypeRegistry& types) {
    types.Add<AmountTweener, AnimButton, ButtonProfile, GenericBuyButton>();
    types.Add<GameManager, PanelUI, HomeUI, PlayerNameSelectorUI, GameOverUI, LevelLoadFailedUI>();
    types.Add<InGameCanvasUI, WaitingForOpponentsUI, WaitingForOpponentsSlotUI>();
    types.Add<TimerUI, CountdownUI, IntroGameUI, EndCoutdownUI, TutoUI, IntroArrow>();
    types.Add<TowersUI, InfoLogUI, BarracksUI, BarracksUIItem, UnitsCounterUI, PlayerNameUI>();
}

}  // namespace game

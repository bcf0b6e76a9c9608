#include "tools/playtest/novice_player.h"

#include "engine/content/content.h"
#include "game/buildings/barracks_controller.h"
#include "game/economy/market_controller.h"
#include "game/match/in_game_state.h"
#include "game/units/unit_data.h"

namespace playtest {

namespace {

/// Before each decision, it reads the screen for about a second.
constexpr float THINKING_MIN = 0.6f;
constexpr float THINKING_MAX = 1.2f;
/// Every 20 s or so it looks away from the game, and its hero stands still for about 3 s.
constexpr float BETWEEN_LOOKS_MIN = 15;
constexpr float BETWEEN_LOOKS_MAX = 25;
constexpr float LOOKING_UP_MIN = 2.5f;
constexpr float LOOKING_UP_MAX = 3.5f;
/// It sets out once it leads this many soldiers, and goes back to harvesting with fewer than that. Once nothing is left
/// to harvest, it sets out with whatever it has.
constexpr int WAVE = 8;
constexpr int REMNANT = 3;
/// Swordsmen mostly: it taps the first card for as long as it can pay, and now and then one other.
constexpr float CHANCE_OF_ANOTHER_CARD = 0.25f;
/// Taps that missed the shop, as when it has not opened or the hero was pushed away from the barracks.
constexpr int MISSES_BEFORE_GIVING_UP = 3;

bool CarriesPriceOf(const BuildingController& site, const std::function<float(const Player::Kind&)>& carried) {
    return std::ranges::all_of(site.RecipeResources(),
                               [&](const Player::Kind& kind) { return carried(kind) >= site.RemainingAmount(kind); });
}

}  // namespace

void NovicePlayer::Update() {
    const bool canPlay = CanPlay();
    const bool looksUp = canPlay && Time::Now() >= _nextLookUp;
    if (std::exchange(_playing, canPlay) == canPlay && !looksUp) return;
    StopAllRoutines();
    GetThumb().Lift();
    if (!canPlay) return;
    if (_nextLookUp == 0) _nextLookUp = Time::Now() + _whims.Range(BETWEEN_LOOKS_MIN, BETWEEN_LOOKS_MAX);
    StartRoutine(looksUp ? LookUpThenPlay() : Play());
}

bool NovicePlayer::CanPlay() const {
    return Content::Injected<InGameState>()->IsPlaying() && Hero() && Hero()->GetHealth()->IsAlive();
}

Routine NovicePlayer::LookUpThenPlay() {
    const float away = _whims.Range(LOOKING_UP_MIN, LOOKING_UP_MAX);
    _nextLookUp = Time::Now() + away + _whims.Range(BETWEEN_LOOKS_MIN, BETWEEN_LOOKS_MAX);
    co_await WaitForSeconds(away);
    co_await Play();
}

Routine NovicePlayer::Play() {
    for (;;) {
        GetThumb().Lift();
        co_await WaitForSeconds(_whims.Range(THINKING_MIN, THINKING_MAX));
        co_await NextDeed();
    }
}

Routine NovicePlayer::NextDeed() {
    _attacking = !NodesStand() || Hero()->UnitsCount() >= (_attacking ? REMNANT : WAVE);
    if (_attacking) co_return co_await AttackNearestTower(REMNANT);

    const auto carried = [this](const Kind& kind) { return Carried(kind); };
    const Ref<BuildingController> barracks = BuildingOf<BarracksController>(PlayerArmy());
    const Ref<BuildingController> market = BuildingOf<MarketController>(PlayerArmy());
    const Ref<UnitData> swordsman = PartOf<BarracksController>(barracks)->GetBarracksData()->units.front();
    if (!barracks->Completed()) {
        if (CarriesPriceOf(*barracks, carried)) co_return co_await Raise(barracks);
    } else if (!market->Completed() && CarriesPriceOf(*market, carried)) {
        co_return co_await Raise(market);
    } else if (Carried(swordsman->resourceRewardData) >= swordsman->amount) {
        co_return co_await Recruit();
    }
    co_await HarvestNearest();
}

Routine NovicePlayer::Recruit() {
    const Ref<BarracksController> barracks = PartOf<BarracksController>(BuildingOf<BarracksController>(PlayerArmy()));
    co_await WalkTo(barracks->ToCheckTransform(), ReachOf(*barracks));
    GetThumb().Lift();

    const std::vector<Ref<UnitData>>& units = barracks->GetBarracksData()->units;
    const auto affordable = [&](std::size_t i) { return Carried(units[i]->resourceRewardData) >= units[i]->amount; };
    for (int misses = 0, others = 0; misses < MISSES_BEFORE_GIVING_UP;) {
        std::vector<std::size_t> cards;
        if (affordable(0)) {
            cards.push_back(0);
        } else if (others++ == 0 && _whims.Value() < CHANCE_OF_ANOTHER_CARD) {
            for (std::size_t i = 1; i < units.size(); ++i) {
                if (affordable(i)) cards.push_back(i);
            }
        }
        if (cards.empty()) co_return;
        co_await WaitForSeconds(_whims.Range(THINKING_MIN, THINKING_MAX));
        if (!GetThumb().Tap(CardOf(cards[_whims.Range(0, static_cast<int>(cards.size()))]))) ++misses;
        co_await WaitForSeconds(0.1f);
    }
}

}  // namespace playtest

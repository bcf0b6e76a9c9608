#include "tools/playtest/active_player.h"

#include "engine/content/content.h"
#include "game/buildings/barracks_controller.h"
#include "game/buildings/tower_defense.h"
#include "game/buildings/tower_defense_data.h"
#include "game/economy/market_controller.h"
#include "game/hero/character_entity.h"
#include "game/match/in_game_state.h"

namespace playtest {

namespace {

/// Of each kind, for one trip to the barracks and one to the market.
constexpr float LOAD_FOR_SOLDIERS = 45;
constexpr float LOAD_TO_SELL = 15;
/// It sets out with this many soldiers, and turns back with fewer than that.
constexpr int WAVE = 15;
constexpr int REMNANT = 3;
/// Shares of the hero's hit points.
constexpr float HURT = 0.3f;
constexpr float RESTED = 0.7f;
/// About the tower: where raiders count as being at home, and from how far it is worth running back.
constexpr float HOME_RADIUS = 12;
constexpr float RUN_BACK_RADIUS = 35;

Ref<BuildingController> OwnTower() { return BuildingOf<TowerDefense>(PlayerArmy()); }

Ref<CharacterEntity> NearestRaider() { return RivalNear(OwnTower()->GetTransform().Position(), HOME_RADIUS); }

bool TowerIsUpgraded() {
    const Ref<TowerDefense> tower = PartOf<TowerDefense>(OwnTower());
    const TowerDefenseData& data = *tower->GetTowerDefenseData();
    return data.damage.Level(*tower) + data.fireRate.Level(*tower) > 0;
}

}  // namespace

ActivePlayer::Mood ActivePlayer::MoodNow() const {
    if (!Content::Injected<InGameState>()->IsPlaying() || !Hero() || !Hero()->GetHealth()->IsAlive())
        return Mood::WAITING;
    // When there is nothing left to harvest, there is nothing to wait for either.
    const float hp = Hero()->GetHealth()->HpCoef();
    if (NodesStand() && hp < (_mood == Mood::RETREATING ? RESTED : HURT)) return Mood::RETREATING;
    return RaidersAtHome() ? Mood::DEFENDING : Mood::WORKING;
}

bool ActivePlayer::RaidersAtHome() const {
    return Hero()->UnitsCount() >= REMNANT && NearestRaider() &&
           Distance(Position(), OwnTower()->GetTransform().Position()) < RUN_BACK_RADIUS;
}

Routine ActivePlayer::Work() {
    const Ref<BuildingController> barracks = BuildingOf<BarracksController>(PlayerArmy());
    const Ref<BuildingController> market = BuildingOf<MarketController>(PlayerArmy());
    for (bool hasTraded = TowerIsUpgraded();; co_await Pause()) {
        if (!NodesStand() || Hero()->UnitsCount() >= WAVE) {
            co_await AttackNearestTower(REMNANT);
        } else if (!barracks->Completed()) {
            co_await Raise(barracks);
        } else if (hasTraded || Hero()->UnitsCount() < REMNANT) {
            co_await GatherLoad(LOAD_FOR_SOLDIERS);
            co_await BuySoldiers();
        } else if (!market->Completed()) {
            co_await Raise(market);
        } else {
            co_await GatherLoad(LOAD_TO_SELL);
            co_await Sell();
            co_await Upgrade();
            hasTraded = true;
        }
    }
}

Routine ActivePlayer::GatherLoad(float each) {
    for (const Kind& kind : Content::Injected<ResourceRewardDataSet>()->List()) co_await Gather(kind, each);
}

Routine ActivePlayer::Retreat() {
    for (;; co_await Pause()) co_await WalkTo(OwnTower()->GetTransform(), HOME_RADIUS / 3);
}

Routine ActivePlayer::Defend() {
    for (;; co_await Pause()) {
        const Ref<CharacterEntity> raider = NearestRaider();
        co_await WalkTo(OwnTower()->GetTransform(), HOME_RADIUS / 2);
        if (raider) co_await WalkTo(raider->GetTransform(), HOME_RADIUS / 3);
    }
}

}  // namespace playtest

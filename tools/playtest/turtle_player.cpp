#include "tools/playtest/turtle_player.h"

#include "engine/content/content.h"
#include "game/buildings/barracks_controller.h"
#include "game/buildings/tower_defense.h"
#include "game/buildings/tower_defense_data.h"
#include "game/economy/market_controller.h"
#include "game/match/in_game_state.h"

namespace playtest {

namespace {

/// Of each kind, for one trip to the barracks.
constexpr float LOAD_FOR_SOLDIERS = 20;
/// Shares of the hero's hit points.
constexpr float HURT = 0.3f;
constexpr float RESTED = 0.7f;
/// How near its tower it stands to be mended, and how near a raider it goes to strike.
constexpr float BY_THE_TOWER = 4;
constexpr float AT_THE_RAIDER = 1.5f;

Ref<BuildingController> OwnTower() { return BuildingOf<TowerDefense>(PlayerArmy()); }
Vec3 HomePlace() { return Flat(OwnTower()->GetTransform().Position()); }

}  // namespace

TurtlePlayer::Mood TurtlePlayer::MoodNow() const {
    if (!Content::Injected<InGameState>()->IsPlaying() || !Hero() || !Hero()->GetHealth()->IsAlive())
        return Mood::WAITING;
    if (Hero()->GetHealth()->HpCoef() < (_mood == Mood::RETREATING ? RESTED : HURT)) return Mood::RETREATING;
    return NearestRaider() ? Mood::DEFENDING : Mood::WORKING;
}

float TurtlePlayer::HomeRadius() const { return PartOf<TowerDefense>(OwnTower())->GetTowerDefenseData()->attackRange; }

bool TurtlePlayer::HarvestsAt(const Vec3& place) const { return Distance(Flat(place), HomePlace()) <= HomeRadius(); }

Ref<CharacterEntity> TurtlePlayer::NearestRaider() const { return RivalNear(HomePlace(), HomeRadius()); }

Routine TurtlePlayer::Work() {
    const Ref<BuildingController> barracks = BuildingOf<BarracksController>(PlayerArmy());
    const Ref<BuildingController> market = BuildingOf<MarketController>(PlayerArmy());
    for (;; co_await Pause()) {
        if (!barracks->Completed()) {
            co_await Raise(barracks);
        } else if (!market->Completed()) {
            co_await Raise(market);
        } else {
            // Once the nodes at home are spent, it waits by its barracks for them to grow back.
            for (const Kind& kind : Content::Injected<ResourceRewardDataSet>()->List())
                co_await Gather(kind, LOAD_FOR_SOLDIERS);
            co_await BuySoldiers();
        }
    }
}

Routine TurtlePlayer::Retreat() {
    for (;; co_await Pause()) co_await WalkTo(OwnTower()->GetTransform(), BY_THE_TOWER);
}

Routine TurtlePlayer::Defend() {
    for (;; co_await Pause()) {
        if (const Ref<CharacterEntity> raider = NearestRaider()) co_await WalkTo(raider->GetTransform(), AT_THE_RAIDER);
    }
}

}  // namespace playtest

/*
 * Plays a match through a thumb on the screen: its routines walk the hero about, harvest, build,
 * sell, upgrade, buy soldiers and attack. Each errand walks into range with WalkTo, which steers
 * by a Route, then acts or waits there and watches the world for the outcome. They share one thumb
 * and one hero, so two errands must not run side by side; MoodyPlayer keeps to that by stopping
 * the old routine before it starts the next.
 */
#include "tools/playtest/player.h"

#include <utility>

#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "game/buildings/barracks_controller.h"
#include "game/buildings/tower_defense.h"
#include "game/common/pointer_forwarder.h"
#include "game/economy/currency_data.h"
#include "game/economy/inventory_data.h"
#include "game/economy/market_controller.h"
#include "game/resources/resource_reward_emitter.h"
#include "game/ui/anim_button.h"
#include "game/ui/barracks_ui_item.h"
#include "game/ui/generic_buy_button.h"
#include "game/units/unit_data.h"
#include "tools/playtest/route.h"

namespace playtest {

namespace {

// A Route is a snapshot of what was solid when it was made, so WalkTo makes a new one on frames 0,
// 30, 60 and so on.
constexpr int FRAMES_FOR_A_ROUTE = 30;
/// It stops this far inside a range, since a hero slides on or is jostled.
constexpr float MARGIN = 0.3f;
/// Pickups further off than this are not worth leaving the nodes for.
constexpr float PICKUP_RADIUS = 6;
/// Nothing that it sets out to do takes longer, unless something is in the way for good.
constexpr double PATIENCE = 20;

class Deadline {
public:
    explicit Deadline(double seconds = PATIENCE) : _time(Time::Now() + seconds) {}
    bool Passed() const { return Time::Now() > _time; }

private:
    double _time;
};

// `within` shrinks to each match's distance, so a later thing must be strictly nearer, and the
// first of equals wins. From distances 5, 3 and 4 it takes 5, then 3, and turns 4 away. Unset when
// nothing fits.
template <class T, class Filter>
Ref<T> Nearest(const std::vector<Ref<T>>& things, const Vec3& position, float within, Filter wanted) {
    Ref<T> nearest;
    for (const Ref<T>& thing : things) {
        const float distance = Distance(Flat(thing->GetTransform().Position()), position);
        if (distance >= within || !wanted(*thing)) continue;
        nearest = thing;
        within = distance;
    }
    return nearest;
}

}  // namespace

// The last living hero is kept in `_hero`, so routines still have a position to work from when
// HeroOf finds none. Unset until a first one has been found.
Ref<ArmyController> Player::Hero() const {
    if (const Ref<ArmyController> living = HeroOf(PlayerArmy())) _hero = living;
    return _hero;
}

float Player::Carried(const Kind& kind) const { return Content::Injected<InventoryData>()->GetAmount(Hero(), kind); }
float Player::Coins() const { return Content::Injected<CoinsData>()->GetAmount(Hero()); }

// BuildSqrRange is squared: 4 gives 2, or 1.7 after the margin.
float Player::ReachOf(const IRangeItem& site) { return std::sqrt(site.BuildSqrRange()) - MARGIN; }

Ref<SceneObject> Player::CardOf(std::size_t unit) {
    const std::vector<Ref<BarracksUIItem>> cards = FindComponents<BarracksUIItem>();
    return cards.at(unit)->GetSceneObject().GetComponentInChildren<PointerForwarder>()->GetSceneObject();
}

Routine Player::Pause() {
    _thumb.Lift();
    co_await WaitForSeconds(_whims.Range(0.2f, 0.6f));
}

// The target is taken by value, since a reference could dangle while the routine is suspended. The
// walk also ends when the target vanishes, is switched off or patience runs out, so a caller can't
// take arrival for granted.
Routine Player::WalkTo(Ref<Transform> target, float range) {
    std::optional<Route> route;
    const Deadline deadline;
    for (int frame = 0; target && target->GetSceneObject().IsActiveInHierarchy() && !deadline.Passed(); ++frame) {
        if (Distance(Position(), Flat(target->Position())) <= range) break;
        if (frame % FRAMES_FOR_A_ROUTE == 0) route.emplace(target->Position(), range);
        _thumb.Steer(route->DirectionFrom(Position()));
        co_await NextFrame();
    }
}

Ref<ResourceController> Player::NearestNode(const Kind& kind) const {
    return Nearest(
        Content::Injected<ResourcesControllerIngameSet>()->List(), Position(), INFINITE, [&](ResourceController& node) {
            return (!kind ||
                    PartOf<ResourceRewardEmitter>(node)->GetResourceRewardEmitterData()->resourceRewardData == kind) &&
                   HarvestsAt(Flat(node.GetTransform().Position()));
        });
}

Ref<ResourceReward> Player::NearestPickup(float within) const {
    return Nearest(Content::Injected<ResourcesRewardIngameSet>()->List(), Position(), within,
                   [this](const ResourceReward& pickup) {
                       return pickup.CanMagnet() && HarvestsAt(Flat(pickup.GetTransform().Position()));
                   });
}

Routine Player::Fell(Ref<ResourceController> node) {
    co_await WalkTo(node->GetTransform(), ReachOf(*node));
    _thumb.Lift();
    const Deadline deadline;
    while (node && node->IsAlive() && NodesStand() && !deadline.Passed()) {
        // Out of range, the hero would wait here in vain, so it leaves at once and lets the caller
        // choose afresh.
        if (SqrLength(Flat(node->GetTransform().Position()) - Position()) > node->BuildSqrRange()) co_return;
        co_await NextFrame();
    }
    co_await Pause();
}

Routine Player::Gather(Kind kind, float amount) {
    while (Carried(kind) < amount) {
        const Ref<ResourceController> node = NearestNode(kind);
        // With a node to go to, only pickups within 6 count; without one, the search widens to 18
        // before the routine gives up.
        if (const Ref<ResourceReward> pickup = NearestPickup(node ? PICKUP_RADIUS : 3 * PICKUP_RADIUS)) {
            co_await WalkTo(pickup->GetTransform(), 1.5f);
        } else if (node) {
            co_await Fell(node);
        } else {
            break;
        }
        // WalkTo returns without waiting a frame if the hero is already close enough. Without this
        // wait, the loop could spin within a single frame for ever.
        co_await NextFrame();
    }
}

Routine Player::HarvestNearest() {
    const Ref<ResourceController> node = NearestNode({});
    if (const Ref<ResourceReward> pickup = NearestPickup(node ? PICKUP_RADIUS : 3 * PICKUP_RADIUS)) {
        co_await WalkTo(pickup->GetTransform(), 1.5f);
    } else if (node) {
        co_await Fell(node);
    }
    co_await NextFrame();
}

Routine Player::Raise(Ref<BuildingController> site) {
    for (const Kind& kind : site->RecipeResources()) co_await Gather(kind, site->RemainingAmount(kind));
    co_await WalkTo(site->ToCheckTransform(), ReachOf(*site));
    _thumb.Lift();
    // Starting from -1 lets the first check pass at no progress at all. After that, 0.6 seconds
    // without a gain end the wait: 0, 0.4, 0.4 stops at the third reading.
    for (float progress = -1; !site->Completed() && site->TotalProgress() > progress;) {
        progress = site->TotalProgress();
        co_await WaitForSeconds(0.6f);
    }
}

Routine Player::Sell() {
    const Ref<MarketController> market = PartOf<MarketController>(BuildingOf<MarketController>(PlayerArmy()));
    co_await WalkTo(market->ToCheckTransform(), ReachOf(*market));
    _thumb.Lift();
    const Deadline deadline(8);
    for (const Kind& kind : market->RecipeResources()) {
        while (Carried(kind) > 0 && !deadline.Passed()) co_await NextFrame();
    }
    // Coins that stop growing end the wait, but not while there are none at all. Readings of 0, 0,
    // 5, 5 end it at the fourth; a balance that stays at 0 waits for the deadline.
    for (float coins = -1; Coins() > coins || Coins() == 0;) {
        if (deadline.Passed()) break;
        coins = Coins();
        co_await WaitForSeconds(0.4f);
    }
}

Routine Player::Upgrade() {
    const Ref<TowerDefense> tower = PartOf<TowerDefense>(BuildingOf<TowerDefense>(PlayerArmy()));
    co_await WalkTo(tower->ToCheckTransform(), ReachOf(*tower));
    co_await Pause();
    const auto buttons = tower->EntityTransform().GetSceneObject().GetComponentsInChildren<GenericBuyButton>();
    // Each pass clears `bought` as it begins, so another follows only if a tap went through. A
    // failed tap counts as no purchase, or a button that can't be tapped would keep this going for
    // ever.
    for (bool bought = true; std::exchange(bought, false);) {
        for (const Ref<GenericBuyButton>& button : buttons) {
            if (!button->GetButton()->Interactable() || !_thumb.Tap(button->GetSceneObject())) continue;
            bought = true;
            co_await Pause();
        }
    }
}

Routine Player::BuySoldiers() {
    const Ref<BarracksController> barracks = PartOf<BarracksController>(BuildingOf<BarracksController>(PlayerArmy()));
    co_await WalkTo(barracks->ToCheckTransform(), ReachOf(*barracks));
    co_await Pause();

    const std::vector<Ref<UnitData>>& units = barracks->GetBarracksData()->units;
    const auto affordable = [&](std::size_t i) { return Carried(units[i]->resourceRewardData) >= units[i]->amount; };
    const Deadline deadline(8);
    for (bool any = true; std::exchange(any, false) && !deadline.Passed();) {
        // The dearest first, or the cheap ones would leave nothing for them.
        for (std::size_t i = units.size(); i-- > 0;) {
            if (!affordable(i)) continue;
            any = true;
            _thumb.Press(CardOf(i));
            co_await WaitForSeconds(_whims.Range(0.3f, 0.7f));
            _thumb.Lift();
            co_await WaitForSeconds(0.1f);
        }
    }
}

Routine Player::AttackNearestTower(int remnant) {
    while (!NodesStand() || Hero()->UnitsCount() >= remnant) {
        Ref<BuildingController> target;
        // No target yet counts as infinitely far, so the first standing rival tower is taken and a
        // later one has to be nearer.
        const auto distanceTo = [&](const Ref<BuildingController>& tower) {
            return tower ? Distance(Position(), tower->GetTransform().Position()) : INFINITE;
        };
        for (const Ref<ArmyData>& army : Armies()) {
            const Ref<BuildingController> tower = BuildingOf<TowerDefense>(army);
            if (!army->isPlayer && tower->Completed() && distanceTo(tower) < distanceTo(target)) target = tower;
        }
        if (!target) co_return;
        co_await WalkTo(target->GetTransform(), std::sqrt(target->AttackSqrRange()) - 0.3f);
        co_await Pause();
    }
}

// Acts only on a change of mood, so a routine that ends by itself isn't restarted while the mood
// lasts. WAITING starts none. A routine stopped midway can't lift the thumb itself, so that is
// done here before the next one takes over.
void MoodyPlayer::Update() {
    const Mood mood = MoodNow();
    if (std::exchange(_mood, mood) == mood) return;
    StopAllRoutines();
    GetThumb().Lift();
    if (mood == Mood::WORKING) StartRoutine(Work());
    if (mood == Mood::RETREATING) StartRoutine(Retreat());
    if (mood == Mood::DEFENDING) StartRoutine(Defend());
}

}  // namespace playtest

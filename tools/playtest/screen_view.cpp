/*
 * Answers what a player could read off the screen: things within the frame, rows of icons and
 * amounts, cards and the hero's counter. Look stores the nodes and buildings in view at that
 * moment, and SinceNodesSeen, Remembered and RivalTowersStanding answer from that memory, which is
 * as old as the last sighting. The rest read the present state. While the hero is out of view,
 * there is no nearest node or pickup and no drag.
 */
#include "tools/playtest/screen_view.h"

#include <charconv>

#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/system/screen.h"
#include "engine/ui/text.h"
#include "game/buildings/building_build_ui.h"
#include "game/buildings/tower_defense.h"
#include "game/common/pointer_forwarder.h"
#include "game/economy/inventory_ui.h"
#include "game/economy/inventory_ui_item.h"
#include "game/resources/resource_reward_emitter.h"
#include "game/ui/barracks_ui_item.h"
#include "game/ui/units_counter_ui.h"
#include "game/units/unit_data.h"

namespace playtest {

namespace {

/// Past this, a drag towards a far place goes the way that the place lies, not to the point where it would be drawn.
constexpr float AIMING_DISTANCE = 8;

/// A row of icons and amounts, read by its icon.
ScreenView::Kind KindShownBy(const InventoryUIItem& row) {
    // Icons are compared by sprite, so each kind needs one of its own; of two that share it, the
    // first in the list wins. The result is unset for a row without an icon or with an unknown
    // one.
    for (const ScreenView::Kind& kind : Content::Injected<ResourceRewardDataSet>()->List()) {
        if (row.Icon() && row.Icon()->GetSprite() == kind->icon) return kind;
    }
    return {};
}

// Reads the digits at the start: "12/20" gives 12, while "x5" gives 0. So does a number too large
// for an int, since from_chars leaves `number` alone on failure.
int NumberIn(const std::string& text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

template <class T>
Ref<T> NearestTo(const Vec3& hero, const std::vector<Ref<T>>& things, float within, const auto& wanted) {
    Ref<T> nearest;
    for (const Ref<T>& thing : things) {
        const float distance = Distance(Flat(thing->GetTransform().Position()), hero);
        if (distance >= within || !wanted(thing)) continue;
        nearest = thing;
        within = distance;
    }
    return nearest;
}

}  // namespace

std::optional<Vec2> ScreenView::OnScreen(const Vec3& world) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 point = camera->WorldToScreenPoint(world);
    const Vec2 size = Screen::Size();
    // A point behind the camera can still project into the frame, so depth is tested too. A point
    // right on the edge counts as shown.
    if (point.z <= 0 || point.x < 0 || point.y < 0 || point.x > size.x || point.y > size.y) return std::nullopt;
    return Vec2(point.x, point.y);
}

void ScreenView::Look() {
    for (const Ref<ResourceController>& node : Content::Injected<ResourcesControllerIngameSet>()->List()) {
        if (!Shows(node)) continue;
        // One living node in view is enough: the last in the list stays, not the nearest. With
        // none in view, the old place and time remain.
        _nodesSeen = Flat(node->GetTransform().Position());
        _nodesSeenAt = Time::Now();
    }
    for (const Ref<BuildingController>& building : Content::Injected<BuildingControllerRuntimeSet>()->List()) {
        if (OnScreen(building->GetTransform().Position())) LookAt(building);
    }
}

void ScreenView::LookAt(const Ref<BuildingController>& building) {
    // Overwrites the entry from the last sighting. Look passes no building that is out of view, so
    // such a one keeps its old army, health and needs.
    Building& seen = _buildings[building];
    seen.army = building->GetArmyData();
    seen.place = Flat(building->GetTransform().Position());
    seen.completed = building->Completed();
    // Without health it counts as 0, which RivalTowersStanding takes as not standing.
    seen.hp = building->GetHealth() ? building->GetHealth()->CurrentHp() : 0;
    // A row gone from the board would otherwise live on as a need.
    seen.needs.clear();
    if (const Ref<BuildingBuildUI> board = building->GetEntity()->GetEntityBehavior<BuildingBuildUI>()) {
        for (const Ref<InventoryUIItem>& row : board->GetSceneObject().GetComponentsInChildren<InventoryUIItem>()) {
            if (const Kind kind = KindShownBy(*row)) seen.needs[kind] = row->CurrentAmount();
        }
    }
}

std::optional<Vec3> ScreenView::Hero() const {
    const Ref<ArmyController> hero = HeroOf(PlayerArmy());
    if (!hero || !OnScreen(hero->EntityTransform().Position())) return std::nullopt;
    return Flat(hero->EntityTransform().Position());
}

std::optional<Vec2> ScreenView::DragTowards(const Vec3& place) const {
    const std::optional<Vec3> hero = Hero();
    const Ref<Camera> camera = Camera::Main();
    if (!hero || !camera || Distance(*hero, Flat(place)) < 1e-3f) return std::nullopt;
    // A place 20 away is replaced by the point 8 away in the same direction; one 3 away is aimed
    // at itself. Projecting both ends then turns the way on the ground into one on the screen.
    const Vec3 aim = *hero + Normalized(Flat(place) - *hero) * std::min(Distance(*hero, Flat(place)), AIMING_DISTANCE);
    const Vec3 from = camera->WorldToScreenPoint(*hero);
    const Vec3 to = camera->WorldToScreenPoint(aim);
    const Vec2 drag(to.x - from.x, to.y - from.y);
    // Two places on the ground can fall on one spot on the screen, which leaves no direction to
    // normalize.
    if (Length(drag) < 1e-3f) return std::nullopt;
    return Normalized(drag);
}

bool ScreenView::Shows(const Ref<ResourceController>& node) const {
    return node && node->IsAlive() && OnScreen(node->GetTransform().Position());
}

bool ScreenView::Shows(const Ref<ResourceReward>& pickup) const {
    return pickup && pickup->GetSceneObject().IsActiveInHierarchy() && pickup->CanMagnet() &&
           OnScreen(pickup->GetTransform().Position());
}

Ref<ResourceController> ScreenView::NearestNode(const std::vector<Kind>& kinds) const {
    const std::optional<Vec3> hero = Hero();
    if (!hero) return {};
    return NearestTo(*hero, Content::Injected<ResourcesControllerIngameSet>()->List(), INFINITE,
                     [&](const Ref<ResourceController>& node) {
                         const Kind kind = node->GetEntity()
                                               ->GetEntityBehavior<ResourceRewardEmitter>()
                                               ->GetResourceRewardEmitterData()
                                               ->resourceRewardData;
                         return Shows(node) && (kinds.empty() || std::ranges::find(kinds, kind) != kinds.end());
                     });
}

Ref<ResourceReward> ScreenView::NearestPickup(float within) const {
    const std::optional<Vec3> hero = Hero();
    if (!hero) return {};
    return NearestTo(*hero, Content::Injected<ResourcesRewardIngameSet>()->List(), within,
                     [&](const Ref<ResourceReward>& pickup) { return Shows(pickup); });
}

// Infinite until a node has been seen, so `_nodesSeenAt` is not read before it has been set.
double ScreenView::SinceNodesSeen() const { return _nodesSeen ? Time::Now() - _nodesSeenAt : INFINITE; }

const ScreenView::Building* ScreenView::Remembered(const Ref<BuildingController>& building) const {
    const auto seen = _buildings.find(building);
    return seen == _buildings.end() ? nullptr : &seen->second;
}

std::vector<Ref<BuildingController>> ScreenView::RivalTowersStanding() const {
    std::vector<Ref<BuildingController>> towers;
    // Goes by the last sighting, in the order of the map and not by distance.
    for (const auto& [building, seen] : _buildings) {
        if (!seen.army->isPlayer && seen.completed && seen.hp > 0 &&
            building->GetEntity()->GetTypeToBehavior(TypeOf<TowerDefense>().name))
            towers.push_back(building);
    }
    return towers;
}

// 0 stands both for an empty counter and for a kind that has no row. `kind` must be set, as a row
// with an unknown icon would match an unset one.
int ScreenView::Counter(const Kind& kind) const {
    const Ref<InventoryUI> counters = FindComponent<InventoryUI>();
    if (!counters) return 0;
    for (const Ref<InventoryUIItem>& row : counters->GetSceneObject().GetComponentsInChildren<InventoryUIItem>()) {
        if (KindShownBy(*row) == kind) return row->CurrentAmount();
    }
    return 0;
}

std::vector<ScreenView::Card> ScreenView::Cards() const {
    std::vector<Card> cards;
    for (const Ref<BarracksUIItem>& card : FindComponents<BarracksUIItem>()) {
        if (!card->GetUnitData()) continue;
        const Ref<SceneObject> button =
            card->GetSceneObject().GetComponentInChildren<PointerForwarder>()->GetSceneObject();
        // The price loses its fraction: 7.5 becomes 7. Cards without a unit were skipped, so an
        // index into this list need not match one into all the cards.
        cards.push_back({.kind = card->GetUnitData()->resourceRewardData,
                         .price = static_cast<int>(card->GetUnitData()->amount),
                         .lit = card->CanBuy() && card->State() == BarracksUIItem::ItemState::DEFAULT,
                         .button = button});
    }
    return cards;
}

// Reads the figure off the hero's own counter, so a hidden one gives 0 whatever its text says.
int ScreenView::ArmyCount() const {
    const Ref<ArmyController> hero = HeroOf(PlayerArmy());
    const Ref<UnitsCounterUI> counter = hero ? hero->GetEntity()->GetEntityBehavior<UnitsCounterUI>() : nullptr;
    if (!counter || !counter->GetSceneObject().IsActiveInHierarchy()) return 0;
    const Ref<Text> text = counter->GetSceneObject().GetComponentInChildren<Text>();
    return text ? NumberIn(text->GetText()) : 0;
}

}  // namespace playtest

#pragma once

#include <map>
#include <optional>

#include "game/resources/resource_controller.h"
#include "game/resources/resource_reward.h"
#include "game/resources/resource_reward_data.h"
#include "tools/playtest/match_view.h"

namespace playtest {

/// What a person holding the phone knows of a match, and nothing more: what the camera shows in this frame, what the
/// HUD says, and what it remembers of the frames before, the intro's look over the whole level among them. Whatever
/// lies outside the picture is known only as it was when it was last in it.
class ScreenView {
public:
    using Kind = Ref<ResourceRewardData>;

    /// A building as it looked when it was last on screen.
    struct Building {
        Ref<ArmyData> army;
        Vec3 place;
        /// Its board gone and its bar up.
        bool completed = false;
        /// Its bar, while it stands.
        int hp = 0;
        /// What its board still asks for, by kind.
        std::map<Kind, int> needs;
    };

    /// A card of the shop, as it is drawn: the price beside its icon, and whether it is lit.
    struct Card {
        Kind kind;
        int price = 0;
        bool lit = false;
        Ref<SceneObject> button;
    };

    /// Once in every frame, from the intro on.
    void Look();
    /// For the next match.
    void Forget() { *this = {}; }

    /// On the ground, under the hero's picture; unset while the hero is not drawn.
    std::optional<Vec3> Hero() const;
    /// The way to drag on the screen for the hero to head at a place: from his picture towards the place's.
    std::optional<Vec2> DragTowards(const Vec3& place) const;

    /// Of the trees and rocks that are drawn, the one nearest the hero, of those kinds when any are given.
    Ref<ResourceController> NearestNode(const std::vector<Kind>& kinds = {}) const;
    /// Of the pickups that are drawn, the nearest to the hero, if it lies within that many metres.
    Ref<ResourceReward> NearestPickup(float within) const;
    /// Whether the node is still drawn, and standing.
    bool Shows(const Ref<ResourceController>& node) const;
    bool Shows(const Ref<ResourceReward>& pickup) const;
    /// Where a tree or a rock was last drawn; unset before one has been.
    std::optional<Vec3> WhereNodesWere() const { return _nodesSeen; }
    /// Seconds since any tree or rock was last drawn.
    double SinceNodesSeen() const;

    const Building* Remembered(const Ref<BuildingController>& building) const;
    /// The other armies' towers that stood when they were last seen.
    std::vector<Ref<BuildingController>> RivalTowersStanding() const;

    /// The HUD's counter for that kind.
    int Counter(const Kind& kind) const;
    /// The shop's cards, left to right.
    std::vector<Card> Cards() const;
    /// The count that floats over the hero's soldiers; 0 while it is off.
    int ArmyCount() const;

private:
    std::optional<Vec2> OnScreen(const Vec3& world) const;
    void LookAt(const Ref<BuildingController>& building);

    std::map<Ref<BuildingController>, Building> _buildings;
    std::optional<Vec3> _nodesSeen;
    double _nodesSeenAt = 0;
};

}  // namespace playtest

#pragma once

#include "engine/math/random.h"
#include "game/resources/resource_controller.h"
#include "game/resources/resource_reward.h"
#include "game/resources/resource_reward_data.h"
#include "tools/playtest/match_view.h"
#include "tools/playtest/thumb.h"

namespace playtest {

/// What a person can do in a match, each as a routine that ends when it is done or has become impossible.
/// It reads the world freely, but acts only through its thumb.
class Player : public Component {
public:
    using Kind = Ref<ResourceRewardData>;

    Thumb& GetThumb() { return _thumb; }
    /// A hero that has died stays the answer for as long as its body lies there.
    Ref<ArmyController> Hero() const;
    float Carried(const Kind& kind) const;
    float Coins() const;

    /// Ends within `range` of the target, with the thumb still on the stick.
    Routine WalkTo(Ref<Transform> target, float range);
    /// Chops or mines until it carries that much. Once the nodes are gone, it picks up what lies about.
    Routine Gather(Kind kind, float amount);
    /// Picks up what lies close by, or else fells the nearest node, of whatever kind.
    Routine HarvestNearest();
    /// Gathers the recipe and builds.
    Routine Raise(Ref<BuildingController> site);
    /// Sells all that it carries, and waits for the coins.
    Routine Sell();
    /// Buys upgrades for as long as the coins last.
    Routine Upgrade();
    /// Buys a mix of soldiers for as long as it can pay.
    Routine BuySoldiers();
    /// Leads its soldiers against the nearest rival tower that stands, until fewer than `remnant` are left. Once the
    /// nodes are gone, there is nothing else to do, and it fights on to the last.
    Routine AttackNearestTower(int remnant);

protected:
    Vec3 Position() const { return Flat(Hero()->EntityTransform().Position()); }
    /// Lifts the thumb, and thinks for a moment as a person would.
    Routine Pause();
    /// Whether it goes there for a tree, a rock or a pickup.
    virtual bool HarvestsAt(const Vec3& /*place*/) const { return true; }
    /// Where the hero stands to use it.
    static float ReachOf(const IRangeItem& site);
    /// The card of the barracks' `unit`th soldier, to press.
    static Ref<SceneObject> CardOf(std::size_t unit);

    RandomGenerator _whims = IndependentRandom(0x7E57);

private:
    Routine Fell(Ref<ResourceController> node);
    /// Of any kind when `kind` is unset.
    Ref<ResourceController> NearestNode(const Kind& kind) const;
    Ref<ResourceReward> NearestPickup(float within) const;

    Thumb _thumb;
    mutable Ref<ArmyController> _hero;
};

/// A player who is always in one of a few moods, and starts that mood's routine afresh, the thumb lifted, each time
/// its mood changes.
class MoodyPlayer : public Player {
protected:
    enum class Mood { WAITING, WORKING, RETREATING, DEFENDING };

    virtual Mood MoodNow() const = 0;
    virtual Routine Work() = 0;
    virtual Routine Retreat() = 0;
    virtual Routine Defend() = 0;

    Mood _mood = Mood::WAITING;

private:
    void Update() override;
};

}  // namespace playtest

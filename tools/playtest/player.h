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
    /// Gathers the recipe and builds.
    Routine Raise(Ref<BuildingController> site);
    /// Sells all that it carries, and waits for the coins.
    Routine Sell();
    /// Buys upgrades for as long as the coins last.
    Routine Upgrade();
    /// Buys a mix of soldiers for as long as it can pay.
    Routine BuySoldiers();

protected:
    Vec3 Position() const { return Flat(Hero()->EntityTransform().Position()); }
    /// Lifts the thumb, and thinks for a moment as a person would.
    Routine Pause();

    RandomGenerator _whims = IndependentRandom(0x7E57);

private:
    Routine Fell(Ref<ResourceController> node);
    Ref<ResourceController> NearestNode(const Kind& kind) const;
    Ref<ResourceReward> NearestPickup(float within) const;

    Thumb _thumb;
    mutable Ref<ArmyController> _hero;
};

}  // namespace playtest

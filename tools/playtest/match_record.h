#pragma once

#include <map>

#include "game/economy/currency_data.h"
#include "game/match/in_game_manager.h"
#include "game/resources/resource_reward.h"
#include "tools/playtest/match_view.h"

namespace game {
class UnitBuilderController;
class UnitData;
}  // namespace game

namespace playtest {

/// Counts what each army does in one match. Make it when play begins.
class MatchRecord : public Object {
public:
    MatchRecord();

    /// After each frame of play; `dragging` while the player's thumb is on the stick.
    void Watch(bool dragging);

    double Seconds() const { return _seconds; }
    /// The longest stretch in which the player dragged and its hero moved less than half a metre.
    double LongestStuck() const { return _longestStuck; }
    /// "WON", "LOST", "DRAW", or "UNDECIDED" so far.
    std::string Result() const;
    JsonValue ArmiesToJson() const;

private:
    struct Deeds {
        /// A bot's, by name, from when its hero was first seen.
        std::string personality;
        int harvested = 0;
        int built = 0;
        int unitsBought = 0;
        float coinsEarned = 0;
        int deaths = 0;
        /// When one of its own first hit a building of another army.
        std::optional<double> firstAttack;

        /// When and where its hero was last seen doing something.
        double lastBusy = 0;
        Vec3 lastPlace;
        double longestStall = 0;
    };

    void OnCollected(Ref<EntityBehavior> hero, Ref<ResourceReward> pickup);
    void OnInventoryChanged(Ref<EntityBehavior> hero, Ref<ResourceRewardData> kind, int amount, int change);
    void OnBuilt(Ref<EntityBehavior> building);
    void OnBuildingAttacked(Ref<BuildingController> building, Ref<EntityBehavior> attacker);
    void OnBought(Ref<UnitBuilderController> buyer, Ref<UnitData> unit);
    void OnCoinsChanged(Ref<CurrencyData> coins, Ref<EntityBehavior> hero, int amount);
    void OnKilled(Ref<ArmyController> hero);
    void OnEnded(InGameManager::EndGameState result, Ref<ArmyData> winner, OutCause);

    double _seconds = 0;
    /// Since when, and from where, the player has dragged its hero without getting anywhere.
    std::optional<double> _stuckSince;
    Vec3 _stuckPlace;
    double _longestStuck = 0;
    std::optional<InGameManager::EndGameState> _result;
    /// The army that the end of the match names: the winner, or the player's own after a draw.
    Ref<ArmyData> _winner;
    std::map<Ref<ArmyData>, Deeds> _deeds;
    EntityMap<float> _balances;
    /// What each hero was last seen to hold, by kind.
    std::map<std::pair<Ref<Entity>, Ref<ResourceRewardData>>, int> _held;
};

}  // namespace playtest

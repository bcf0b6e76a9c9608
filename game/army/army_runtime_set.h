#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/content/data_asset.h"
#include "game/layer.h"

namespace game {

class ArmyController;
class CharacterEntity;
class ArmyData;
struct EntityRuntimeData;

/// Who fights for which army in this match, and against whom. Its lists are in order of joining; walk a copy of one
/// if what you do may kill or enlist.
class ArmyRuntimeSet : public DataAsset {
public:
    using Characters = std::vector<Ref<CharacterEntity>>;
    using Commanders = std::vector<Ref<ArmyController>>;

    static void Describe(Type<ArmyRuntimeSet>& type);

    void Add(const Ref<ArmyData>& army, const Ref<CharacterEntity>& character);
    /// The army stays known, even with nobody left.
    void Remove(const Ref<ArmyData>& army, const Ref<CharacterEntity>& character);
    void Clear() { _armies.clear(); }

    /// Its hero and soldiers; null for an army that was never added.
    const Characters* GetArmy(const Ref<ArmyData>& army) const;
    /// Unset while its hero is dead.
    Ref<ArmyController> GetArmyController(const Ref<ArmyData>& army) const;

    // These throw for an army that was never added.
    const Characters& GetOpponents(const Ref<ArmyData>& army) const;
    const Commanders& GetOpponentsArmyControllers(const Ref<ArmyData>& army) const;
    /// At any distance, and by where the records stood when this was first asked in the frame, which is quick enough
    /// for every soldier of a crowd to ask.
    Ref<CharacterEntity> GetClosestOpponentByRecord(const Ref<ArmyData>& army, const Vec3& position) const;

    // An army that was never added has no opponents here: a shot may land just after the match was cleared.
    /// Dead or alive.
    Ref<CharacterEntity> GetClosestOpponent(const Ref<ArmyData>& army, float sqrRange, const Vec3& position) const;
    /// Dead or alive, at any distance.
    std::size_t OpponentsCount(const Ref<ArmyData>& army) const;
    /// Fills the front of `entities` with the living ones and says how many. Throws when they do not fit.
    int GetOpponentsInsideRadius(const Ref<ArmyData>& army, float sqrRange, const Vec3& position,
                                 std::span<Ref<CharacterEntity>> entities) const;

private:
    struct Army {
        /// Of `records`, packed together once in a frame.
        const std::vector<Vec3>& Positions();

        Ref<ArmyData> data;
        Characters characters;
        /// Of `characters`, index by index.
        std::vector<Ref<EntityRuntimeData>> records;
        Characters opponents;
        Ref<ArmyController> commander;
        Commanders opponentCommanders;
        std::vector<Vec3> positions;
        std::optional<std::int64_t> positionsFrame;
    };

    Army* Find(const Ref<ArmyData>& army) const;
    const Army& Get(const Ref<ArmyData>& army) const;
    Army& Open(const Ref<ArmyData>& army);
    void ListOpponentCommanders();

    /// Boxed, so that a list which was handed out stays where it is when another army joins.
    std::vector<std::unique_ptr<Army>> _armies;
};

}  // namespace game

#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/content/data_asset.h"
#include "game/layer.h"
#include "gameplay/events/game_event.h"

namespace game {

class ArmyController;
class CharacterEntity;
class InGameState;
class ArmyData;
struct EntityRuntimeData;

/// How an army went out of the match, and so how a match was decided.
enum class OutCause {
    /// Its tower fell to blows.
    TOWER_FELLED,
    /// It was the weakest when the time ran out.
    TIME_UP,
};

/// An army is out of the match: its hero and soldiers have stood down, and nothing of it comes back. (the army, how it
/// went out, the army whose blow felled its tower: none at a time-up, or when no army's blow did.)
struct ArmyOutEvent : GameEvent<Ref<ArmyData>, OutCause, Ref<ArmyData>> {
    static void Describe(Type<ArmyOutEvent>& type) { DescribeChannel(type, "Army.Events.ArmyOutEvent"); }
};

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
    void Clear() {
        _armies.clear();
        _field.Invalidate();
    }

    /// Once its tower has fallen, an army takes no further part in the match: its hero and soldiers fall at once,
    /// and whatever would bring one back, build, buy or strike for it asks `IsOut` first. Only the first call counts.
    /// This is the one record of who is out: the match, the bots and the HUD all ask it.
    void PutOut(const Ref<ArmyData>& army, OutCause cause, const Ref<ArmyData>& felledBy = nullptr);
    bool IsOut(const Ref<ArmyData>& army) const;
    /// Whether a blow dealt for this army lands: not once it is out, and nobody's once the match is decided.
    bool Strikes(const Ref<ArmyData>& army) const;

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
    /// The same, among those whose records lie within `sqrRange` of `centre`.
    Ref<CharacterEntity> GetClosestOpponentByRecord(const Ref<ArmyData>& army, const Vec3& position, const Vec3& centre,
                                                    float sqrRange) const;

    // An army that was never added has no opponents here: a shot may land just after the match was cleared.
    /// Dead or alive.
    Ref<CharacterEntity> GetClosestOpponent(const Ref<ArmyData>& army, float sqrRange, const Vec3& position) const;
    /// Fills the front of `entities` with the living ones and says how many. Throws when they do not fit.
    int GetOpponentsInsideRadius(const Ref<ArmyData>& army, float sqrRange, const Vec3& position,
                                 std::span<Ref<CharacterEntity>> entities) const;
    /// The same, making room in `entities` for as many as there are, which a pile of soldiers can make many.
    int GetOpponentsInsideRadius(const Ref<ArmyData>& army, float sqrRange, const Vec3& position,
                                 std::vector<Ref<CharacterEntity>>& entities) const;

private:
    struct Army {
        Ref<ArmyData> data;
        Characters characters;
        /// Of `characters`, index by index.
        std::vector<Ref<EntityRuntimeData>> records;
        Characters opponents;
        /// Of `opponents`, index by index: a search in reach reads them without a detour through each character.
        std::vector<Ref<Transform>> opponentBodies;
        Ref<ArmyController> commander;
        Commanders opponentCommanders;
        bool out = false;
    };

    /// Every character, by where its record stood at the frame's first search, sorted into square cells of the
    /// ground, so that a soldier looks for its nearest opponent among a few cells instead of the whole field.
    class Field {
    public:
        /// Whoever joins is found from the next search on.
        void Invalidate() { _frame.reset(); }
        /// Whoever leaves is not found from now on.
        void Forget(const Ref<CharacterEntity>& character);
        /// As a walk of the other armies' lists in order would find it, ties included.
        /// Only those within `sqrRange` of `within`, when it is given.
        Ref<CharacterEntity> Closest(const std::vector<std::unique_ptr<Army>>& armies, const Army& own,
                                     const Vec3& position, const std::optional<Vec3>& within = {},
                                     float sqrRange = INFINITE);

    private:
        struct Spot {
            Vec3 position;
            /// In the list of armies; -1 once it has left.
            int army = 0;
            /// In its army's list, which is how a walk would meet it.
            int index = 0;
            Ref<CharacterEntity> character;
        };

        void Build(const std::vector<std::unique_ptr<Army>>& armies);
        glm::ivec2 CellOf(const Vec3& position) const;

        std::optional<std::int64_t> _frame;
        Vec2 _origin;
        float _cell = 1;
        glm::ivec2 _size{0};
        /// Of each cell, in rows along x; one more at the end.
        std::vector<int> _cellStarts;
        std::vector<Spot> _spots;
        std::vector<Spot> _unsorted;
    };

    template <class Take>
    void ForEachOpponentInsideRadius(const Ref<ArmyData>& army, float sqrRange, const Vec3& position,
                                     Take&& take) const;
    Army* Find(const Ref<ArmyData>& army) const;
    const Army& Get(const Ref<ArmyData>& army) const;
    Army& Open(const Ref<ArmyData>& army);
    void ListOpponentCommanders();

    /// Boxed, so that a list which was handed out stays where it is when another army joins.
    std::vector<std::unique_ptr<Army>> _armies;
    mutable Field _field;
    Ref<ArmyOutEvent> _armyOutEvent;
    Ref<InGameState> _inGameState;
};

}  // namespace game

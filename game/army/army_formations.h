#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/scene/transform.h"
#include "game/army/transform_formation.h"
#include "game/layer.h"

namespace game {

class UnitController;
class UnitData;

/// How an army marches: one block of rows for each kind of soldier, and every soldier's slot in its block.
struct ArmyFormations {
    /// One block.
    class UnitsFormation {
    public:
        static void Describe(Type<UnitsFormation>& type);

        int Count() const { return static_cast<int>(unitControllers.size()); }
        Transform& Anchor() const { return *transform; }
        /// From the anchor, for a hero that faces along z. Throws for a soldier without a slot.
        Vec3 GetFormationPosition(const UnitController& unit) const;

        Ref<UnitData> unitData;
        /// Between neighbours, across and along.
        float unitsSpacing = 1;

    private:
        friend struct ArmyFormations;

        Ref<Transform> transform;
        /// These two go by slot.
        std::vector<Ref<UnitController>> unitControllers;
        std::vector<Vec3> formationPositions;
        std::unordered_map<Ref<const UnitController>, int> unitToPos;
    };

    /// A block of up to `unitsCount` soldiers marches in rows of `rowSize`.
    struct RowSizePerUnitsCount {
        static void Describe(Type<RowSizePerUnitsCount>& type);

        int rowSize = 10;
        int unitsCount = 10;
    };

    static void Describe(Type<ArmyFormations>& type);
    void Validate() const;

    /// Binds each block to a hero's anchor. The slots stay, so a respawned hero finds them as they were.
    void Init(std::span<const Ref<TransformFormation>> anchors);
    /// Throws when no anchor is for that kind.
    static Ref<TransformFormation> GetTransformFormation(const Ref<UnitData>& unitData,
                                                         std::span<const Ref<TransformFormation>> anchors);
    /// Null when the army has no block of that kind. It lasts as long as the army's asset.
    UnitsFormation* GetUnitTransform(const Ref<UnitData>& unitData);

    void AddToUnitTransform(UnitsFormation& block, const Ref<UnitController>& unit);
    /// Those behind it move up.
    void RemoveFromUnitTransform(UnitsFormation& block, const Ref<UnitController>& unit);
    int GetRowSize(const UnitsFormation& block) const;
    /// Places every anchor and slot anew.
    void SortTransforms();
    void Clear();

    /// In the order in which they trail behind the hero.
    std::vector<UnitsFormation> unitFormations;
    /// By rising `unitsCount`; the last also serves for larger blocks.
    std::vector<RowSizePerUnitsCount> rowSizes;
    /// Before the first block, and after each that holds anyone.
    float spacing = 5;
};

}  // namespace game

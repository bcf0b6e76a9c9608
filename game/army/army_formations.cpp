/*
 * Gives soldiers their places behind a hero. Each kind has a block with an anchor, a list of
 * soldiers and a map from soldier to slot, where the slot is the index in that list. Adding or
 * removing a soldier updates list and map together and then lays out all blocks again, as one
 * block's size shifts those behind it. Init supplies the anchors, and Clear empties the blocks but
 * keeps their settings.
 */
#include "game/army/army_formations.h"

#include <fmt/format.h>

#include "game/units/unit_controller.h"

namespace game {

void ArmyFormations::UnitsFormation::Describe(Type<UnitsFormation>& type) {
    type.Name("Army.Data.ArmyFormations+UnitsFormation")
        .Field("unitData", &UnitsFormation::unitData)
        .Field("unitsSpacing", &UnitsFormation::unitsSpacing, AtLeast{0, "a distance cannot be negative"});
}

// The map's slot is also the index into formationPositions, which SortTransforms resizes after
// each arrival or departure.
Vec3 ArmyFormations::UnitsFormation::GetFormationPosition(const UnitController& unit) const {
    const auto slot = unitToPos.find(&unit);
    if (slot == unitToPos.end()) {
        throw ArgumentError(fmt::format("UnitController {} not found in formation", unit.ToString()));
    }
    return formationPositions[slot->second];
}

void ArmyFormations::RowSizePerUnitsCount::Describe(Type<RowSizePerUnitsCount>& type) {
    type.Name("Army.Data.ArmyFormations+RowSizePerUnitsCount")
        .Field("rowSize", &RowSizePerUnitsCount::rowSize, AtLeast{1, "a row holds one soldier at least"})
        .Field("unitsCount", &RowSizePerUnitsCount::unitsCount, AtLeast{0, "a count cannot be negative"});
}

void ArmyFormations::Describe(Type<ArmyFormations>& type) {
    type.Name("Army.Data.ArmyFormations")
        .Field("unitFormations", &ArmyFormations::unitFormations)
        .Field("rowSizes", &ArmyFormations::rowSizes)
        .Field("spacing", &ArmyFormations::spacing, AtLeast{0, "a distance cannot be negative"});
}

// Catches at load what GetRowSize would otherwise throw in the middle of a match. Without blocks
// no row size is ever asked for.
void ArmyFormations::Validate() const {
    if (!unitFormations.empty() && rowSizes.empty()) {
        throw FormatError("rowSizes: a formation of blocks needs one row size at least");
    }
}

void ArmyFormations::Init(std::span<const Ref<TransformFormation>> anchors) {
    for (UnitsFormation& block : unitFormations) {
        block.transform = GetTransformFormation(block.unitData, anchors)->GetTransform();
        block.transform->SetLocalPosition({});
    }
    // Adopted soldiers have their slots already, so no arrival would place a respawned hero's anchors.
    if (std::ranges::any_of(unitFormations, &UnitsFormation::Count)) SortTransforms();
}

Ref<TransformFormation> ArmyFormations::GetTransformFormation(const Ref<UnitData>& unitData,
                                                              std::span<const Ref<TransformFormation>> anchors) {
    for (const Ref<TransformFormation>& anchor : anchors) {
        if (anchor->GetUnitData() == unitData) return anchor;
    }
    // A missing anchor is an error, whereas GetUnitTransform answers a kind without a block with
    // null.
    throw ArgumentError(fmt::format("UnitData {} not found in transformFormations", unitData->ToString()));
}

ArmyFormations::UnitsFormation* ArmyFormations::GetUnitTransform(const Ref<UnitData>& unitData) {
    const auto found = std::ranges::find(unitFormations, unitData, &UnitsFormation::unitData);
    return found == unitFormations.end() ? nullptr : &*found;
}

void ArmyFormations::AddToUnitTransform(UnitsFormation& block, const Ref<UnitController>& unit) {
    // The new slot is the count before the soldier joins, hence the end of the list. One that is
    // already in keeps its slot and nothing moves.
    if (!block.unitToPos.try_emplace(unit, block.Count()).second) return;
    block.unitControllers.push_back(unit);
    SortTransforms();
}

void ArmyFormations::RemoveFromUnitTransform(UnitsFormation& block, const Ref<UnitController>& unit) {
    const auto freed = block.unitToPos.extract(unit);
    if (!freed) return;
    block.unitControllers.erase(block.unitControllers.begin() + freed.mapped());
    // Closes the gap: if slot 1 of 4 leaves, the soldiers in slots 2 and 3 move to 1 and 2.
    for (int slot = freed.mapped(); slot < block.Count(); ++slot) block.unitToPos[block.unitControllers[slot]] = slot;
    SortTransforms();
}

// Takes the first entry that is big enough, so entries belong in ascending order of unitsCount.
// With rows of 2 up to 4 soldiers and rows of 3 up to 9, 6 soldiers stand in rows of 3, and so do
// 20, by the last entry.
int ArmyFormations::GetRowSize(const UnitsFormation& block) const {
    if (rowSizes.empty()) throw InvalidOperationError("The formation has no rowSizes");
    for (const RowSizePerUnitsCount& entry : rowSizes) {
        if (entry.unitsCount >= block.Count()) return entry.rowSize;
    }
    return rowSizes.back().rowSize;
}

void ArmyFormations::SortTransforms() {
    float depth = spacing;
    for (UnitsFormation& block : unitFormations) {
        // Soldiers may be sorted before Init has given the block an anchor.
        if (block.transform) block.transform->SetLocalPosition(FORWARD * -depth);

        const int rowSize = GetRowSize(block);
        const float halfRow = std::min(block.Count(), rowSize) * 0.5f;
        block.formationPositions.resize(block.Count());
        for (int slot = 0; slot < block.Count(); ++slot) {
            // With 5 soldiers in rows of 3, spaced 2 apart, slot 4 is second in the second row: (1
            // - 1.5, 0, -1) * 2 = (-1, 0, -2).
            block.formationPositions[slot] = Vec3(slot % rowSize - halfRow, 0, -(slot / rowSize)) * block.unitsSpacing;
        }

        const int fullRows = block.Count() / rowSize;
        // An empty block takes up no depth, so the next one moves up into its place.
        if (block.Count() > 0) depth += fullRows * block.unitsSpacing + spacing;
    }
}

void ArmyFormations::Clear() {
    for (UnitsFormation& block : unitFormations) {
        block.unitControllers.clear();
        block.formationPositions.clear();
        block.unitToPos.clear();
    }
}

}  // namespace game

/*
 * Describes an army's data to the type system and looks up the materials that it paints a thing
 * with. The table is a plain list searched from the front, so with duplicate entries the first
 * wins.
 */
#include "game/army/army_data.h"

namespace game {

void DataAssetToMat::Describe(Type<DataAssetToMat>& type) {
    type.Name("Army.Data.DataAssetToMat")
        .Field("dataAsset", &DataAssetToMat::dataAsset)
        .Field("materials", &DataAssetToMat::materials);
}

void ArmyData::Describe(Type<ArmyData>& type) {
    type.Name("Army.Data.ArmyData")
        .Field("dataAssetToMats", &ArmyData::dataAssetToMats)
        .Field("isPlayer", &ArmyData::isPlayer)
        .Field("armyName", &ArmyData::armyName)
        .Field("color", &ArmyData::color)
        .Field("armyFormations", &ArmyData::armyFormations)
        .Inject("_armyDataSet", &ArmyData::_armyDataSet);
}

Ref<GenericDataSet<ArmyData>> ArmyData::DataSet() const { return _armyDataSet; }

// The result refers into the table itself, so it holds only as long as the table is not changed.
// The error message reads the name of `data`, which must not be null.
const std::vector<Ref<Material>>& ArmyData::GetMaterialsByData(const Ref<DataAsset>& data) const {
    const auto found = std::ranges::find(dataAssetToMats, data, &DataAssetToMat::dataAsset);
    if (found == dataAssetToMats.end()) throw ArgumentError("data " + data->Name() + " not found in army");
    return found->materials;
}

void ArmyDataSet::Describe(Type<ArmyDataSet>& type) { type.Name("Army.Data.ArmyDataSet").Base<GenericDataSet>(); }

}  // namespace game

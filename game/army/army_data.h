#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "game/army/army_formations.h"
#include "gameplay/sets/data_set.h"

namespace game {

struct ArmyDataSet;

/// What an army paints one thing with: a kind of soldier or building, a range disc, or (the army itself) its hero.
struct DataAssetToMat {
    static void Describe(Type<DataAssetToMat>& type);

    Ref<DataAsset> dataAsset;
    std::vector<Ref<Material>> materials;
};

using DataAssetToMatDic = std::map<Ref<DataAsset>, std::vector<Ref<Material>>>;

/// Who an army is. It lasts from match to match.
class ArmyData : public ListableData<ArmyData> {
public:
    static void Describe(Type<ArmyData>& type);

    Ref<GenericDataSet<ArmyData>> DataSet() const override;
    /// Throws when the table has no entry for `data`.
    const std::vector<Ref<Material>>& GetMaterialsByData(const Ref<DataAsset>& data) const;
    /// Forgets the soldiers of the last match.
    void Clear() { armyFormations.Clear(); }

    std::vector<DataAssetToMat> dataAssetToMats;
    bool isPlayer = false;
    /// Given anew for each match.
    std::string armyName;
    /// Of its texts and counters.
    Color color;
    ArmyFormations armyFormations;

private:
    Ref<ArmyDataSet> _armyDataSet;
};

struct ArmyDataSet : GenericDataSet<ArmyData> {
    static void Describe(Type<ArmyDataSet>& type);
};

}  // namespace game

#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "game/units/buy_data.h"
#include "game/units/pushbacker.h"
#include "gameplay/sets/data_set.h"

namespace game {

class UnitController;
class ResourceRewardData;
struct UnitDataSet;

/// One kind of soldier.
class UnitData : public ListableData<UnitData> {
public:
    static void Describe(Type<UnitData>& type);

    Ref<GenericDataSet<UnitData>> DataSet() const override;
    const Ref<BuyData>& GetBuyData() const { return _buyData; }

    Ref<UnitController> unitControllerTemplate;
    /// What it is paid in, and how much.
    Ref<ResourceRewardData> resourceRewardData;
    float amount = 0;
    /// The soldier and its price's resource, as the shop shows them.
    Ref<Sprite> image;
    Ref<Sprite> icon;
    std::string unitName;
    /// What one adds to the number shown over its army.
    int countWeight = 1;

    /// Nearer to its goal than this squared distance, it faces the way its commander does.
    float lookAtCharacterDirectionDist = 5;
    /// The share of a turn made in a second.
    float rotationSpeed = 10;
    /// How far it may be jostled during an attack before it walks back.
    float backToPositionRange = 1;
    float attackRange = 1.5f;
    /// Seconds of one attack, and how far into it the blow falls. A blow later than the end never falls.
    float attackDuration = 1;
    float hitAttackTime = 1.5f;
    int damage = 10;
    int buildingDamage = 10;
    PushbackerData pushbackerData;

private:
    Ref<UnitDataSet> _unitDataSet;
    Ref<BuyData> _buyData;
};

struct UnitDataSet : GenericDataSet<UnitData> {
    static void Describe(Type<UnitDataSet>& type);
};

}  // namespace game

#pragma once

#include "game/common/assets_swapper.h"
#include "gameplay/entities/health.h"

namespace game {

/// Shows its node more worn the fewer hit points it has.
class RessourceAssetSwapper : public AssetsSwapper {
public:
    static void Describe(Type<RessourceAssetSwapper>& type);

protected:
    void OnCreated() override;

private:
    void OnInit(Ref<Health> health) { _health = health; }
    void OnHpUpdated() { UpdateAsset(1 - _health->HpCoef()); }

    Ref<InitEvent> _initEvent;
    Ref<HpUpdateEvent> _hpUpdateEvent;

    Ref<Health> _health;
};

}  // namespace game

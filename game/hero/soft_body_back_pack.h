#pragma once

#include <map>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/economy/inventory_data.h"
#include "game/hero/back_pack_anchor.h"
#include "game/hero/bag_coin.h"
#include "gameplay/entities/health.h"

namespace game {

/// A bag on springs that swells with the hero's load, shows a few loose coins, and glows when it is well filled.
class SoftBodyBackPack : public EntityBehavior {
public:
    static constexpr PropertyId CoinsClipPropID{"_CoinClip"};

    static void Describe(Type<SoftBodyBackPack>& type);

    float CoinsRadius() const { return _coinsRadius + _coinsRadiusInflate * _inflate; }

protected:
    void OnCreated() override;
    /// By now the renderer has put the bones in their pose of rest.
    void OnStarted() override { InitArmatureCopy(); }
    void OnDestroyed() override { DropAllCoins(); }

private:
    void FixedUpdate() override;

    void InitArmatureCopy();
    void OnInventoryUpdated(Ref<EntityBehavior> owner, Ref<ResourceRewardData> kind, int amount, int delta);
    void AddCoin();
    void DropCoins(std::size_t count);
    void DropAllCoins() { DropCoins(_bagCoins.size()); }

    Ref<BagCoin> _coinBagTemplate;
    /// The centre of the coins, which become its siblings.
    Ref<Transform> _spawnTemplateTransform;
    Ref<Renderer> _renderer;
    Ref<ParticleSystem> _goldGlowEffect;
    float _spring = 2;
    /// Of the bones, when it is empty and when it is full.
    float _minDamper = 15;
    float _maxDamper = 10;
    float _minInflate = -0.05f;
    float _maxInflate = 0.012f;
    /// The load that fills it.
    float _maxAmount = 100;
    /// Below this load coins come and go; from it on, it glows.
    int _maxSpawn = 10;
    float _coinsRadius = 1.5f;
    float _coinsRadiusInflate = 0.5f;
    int _maxCoinsDisplayAmount = 20;
    Ref<InventoryUpdatedEvent> _inventoryUpdatedEvent;
    Ref<DeathEvent> _deathEvent;
    /// Children of one object.
    std::vector<Ref<BackPackAnchor>> _backpackAnchors;

    float _inflate = 0;
    std::vector<Ref<BagCoin>> _bagCoins;
    float _initialScale = 1;
    Tween _bumpSequence;
    std::map<Ref<ResourceRewardData>, int> _announced;
};

}  // namespace game

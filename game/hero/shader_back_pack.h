#pragma once

#include <map>
#include "engine/render/renderer.h"
#include "game/economy/inventory_data.h"
#include "game/hero/lagging_point.h"

namespace game {

/// A bag that its material bends and swells: this tells the material where it hangs, how far it lags and how full it
/// is.
class ShaderBackPack : public EntityBehavior {
public:
    static constexpr PropertyId VelocityPropID{"_Velocity"};
    static constexpr PropertyId PinPropID{"_PinMatrix"};
    static constexpr PropertyId InflatePropID{"_Inflate"};
    static constexpr PropertyId CoinsClipPropID{"_CoinClip"};

    static void Describe(Type<ShaderBackPack>& type);

protected:
    void OnCreated() override;
    void OnStarted() override { _lag._currentPos = GetTransform().Position(); }

private:
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnInventoryUpdated(Ref<EntityBehavior> owner, Ref<ResourceRewardData> kind, int amount, int delta);

    /// The point that it hangs from.
    Ref<Transform> _toFollow;
    float _spring = 10;
    float _damper = 2;
    /// When it is empty and when it is full.
    float _minInflate = -0.05f;
    float _maxInflate = 0.012f;
    float _minDamper = 15;
    float _maxDamper = 10;
    /// From 0 to 1, as the load nears `maxInflateCoinsAmount` and `maxCoinsDisplayAmount`.
    float _inflate = 0;
    float _coinsCoef = 0;
    int maxCoinsDisplayAmount = 20;
    int maxInflateCoinsAmount = 100;
    Ref<InventoryUpdatedEvent> _inventoryUpdatedEvent;
    Ref<Renderer> _renderer;

    LaggingPoint _lag;
    Ref<Material> _material;
    std::map<Ref<ResourceRewardData>, float> _carried;
};

}  // namespace game

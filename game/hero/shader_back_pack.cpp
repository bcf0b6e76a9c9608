/*
 * Feeds a bag's material with its lag, its swelling and its share of visible coins. Inventory
 * events turn the load into two fractions. FixedUpdate moves a spring-driven point towards the
 * point the bag hangs from, places the object there and passes the values on. OnStarted has to
 * seed that point first, or the bag would begin its swing from the wrong place.
 */
#include "game/hero/shader_back_pack.h"

#include "engine/system/time.h"

namespace game {

void ShaderBackPack::Describe(Type<ShaderBackPack>& type) {
    type.Name("Hero.Behaviour.ShaderBackPack")
        .Base<EntityBehavior>()
        .ExecutionOrder(10)  // after the hero has moved
        .Field("_toFollow", &ShaderBackPack::_toFollow)
        .Field("_spring", &ShaderBackPack::_spring)
        .Field("_damper", &ShaderBackPack::_damper)
        .Field("_minInflate", &ShaderBackPack::_minInflate)
        .Field("_maxInflate", &ShaderBackPack::_maxInflate)
        .Field("_minDamper", &ShaderBackPack::_minDamper)
        .Field("_maxDamper", &ShaderBackPack::_maxDamper)
        .Field("_inflate", &ShaderBackPack::_inflate)
        .Field("_coinsCoef", &ShaderBackPack::_coinsCoef)
        .Field("maxCoinsDisplayAmount", &ShaderBackPack::maxCoinsDisplayAmount,
               AtLeast{0, "a count cannot be negative"})
        .Field("maxInflateCoinsAmount", &ShaderBackPack::maxInflateCoinsAmount,
               AtLeast{0, "a count cannot be negative"})
        .Inject("_inventoryUpdatedEvent", &ShaderBackPack::_inventoryUpdatedEvent)
        .Sibling("_renderer", &ShaderBackPack::_renderer);
}

void ShaderBackPack::OnCreated() {
    EntityBehavior::OnCreated();
    _material = _renderer->OwnMaterial();
    Listen(_inventoryUpdatedEvent, &ShaderBackPack::OnInventoryUpdated);
}

// `amount` is the new total for one kind, so it replaces that kind's entry, and the load is summed
// over the kinds. With limits of 100 and 20, 30 of one kind and 20 of another give a load of 50:
// `_inflate` becomes 0.5 and `_coinsCoef` is held at 1.
void ShaderBackPack::OnInventoryUpdated(Ref<EntityBehavior> owner, Ref<ResourceRewardData> kind, int amount, int) {
    // The event is shared, so updates about other entities arrive here too.
    if (!SameEntity(owner, this)) return;
    _carried[kind] = static_cast<float>(amount);
    float load = 0;
    for (const auto& [each, carried] : _carried) load += carried;
    _inflate = Clamp01(load / static_cast<float>(maxInflateCoinsAmount));
    _coinsCoef = Clamp01(load / static_cast<float>(maxCoinsDisplayAmount));
}

void ShaderBackPack::FixedUpdate() {
    // From where the spring left it: the hero has since carried the object itself along.
    _lag.Step(_toFollow->Position() - _lag._currentPos, _spring, Lerp(_minDamper, _maxDamper, _inflate), Time::Delta());
    // Set in world space, which overrides the movement the object got from its parent since the
    // last step.
    GetTransform().SetPosition(_lag._currentPos);

    // Despite the property's name this is a distance, not a speed: what is left between bag and
    // anchor after the step. It is zero when the bag hangs at rest.
    _material->SetVector(VelocityPropID, _toFollow->Position() - _lag._currentPos);
    _material->SetFloat(InflatePropID, Lerp(_minInflate, _maxInflate, _inflate));
    _material->SetFloat(CoinsClipPropID, _coinsCoef);
}

// The hero is drawn between its fixed steps, and the pin has to be where it is drawn.
void ShaderBackPack::LateUpdate() { _material->SetMatrix(PinPropID, _toFollow->LocalToWorld()); }

}  // namespace game

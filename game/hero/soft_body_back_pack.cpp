#include "game/hero/soft_body_back_pack.h"

#include "gameplay/effects/tween_helper.h"
#include "gameplay/pool/objects_pool.h"

namespace game {

namespace {

constexpr float BUMP_SCALE = 1.3f;

// Copies only the local pose, not the object's components. Under a parent with the same pose as
// the original's, the copy therefore lies exactly on the original.
Ref<Transform> MakeStandIn(const Transform& original, std::string name, const Ref<Transform>& parent) {
    Transform& copy = SceneObject::Create(std::move(name), parent)->GetTransform();
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    return copy;
}

}  // namespace

void SoftBodyBackPack::Describe(Type<SoftBodyBackPack>& type) {
    type.Name("Hero.Behaviour.SoftBodyBackPack")
        .Base<EntityBehavior>()
        .Field("_coinBagTemplate", &SoftBodyBackPack::_coinBagTemplate)
        .Field("_spawnTemplateTransform", &SoftBodyBackPack::_spawnTemplateTransform)
        .Field("_renderer", &SoftBodyBackPack::_renderer)
        .Field("_goldGlowEffect", &SoftBodyBackPack::_goldGlowEffect)
        .Field("_spring", &SoftBodyBackPack::_spring)
        .Field("_minDamper", &SoftBodyBackPack::_minDamper)
        .Field("_maxDamper", &SoftBodyBackPack::_maxDamper)
        .Field("_minInflate", &SoftBodyBackPack::_minInflate)
        .Field("_maxInflate", &SoftBodyBackPack::_maxInflate)
        .Field("_maxAmount", &SoftBodyBackPack::_maxAmount)
        .Field("_maxSpawn", &SoftBodyBackPack::_maxSpawn, AtLeast{0, "a count cannot be negative"})
        .Field("_coinsRadius", &SoftBodyBackPack::_coinsRadius, AtLeast{0, "a size cannot be negative"})
        .Field("_coinsRadiusInflate", &SoftBodyBackPack::_coinsRadiusInflate, AtLeast{0, "a size cannot be negative"})
        .Field("_maxCoinsDisplayAmount", &SoftBodyBackPack::_maxCoinsDisplayAmount,
               AtLeast{0, "a count cannot be negative"})
        .Inject("_inventoryUpdatedEvent", &SoftBodyBackPack::_inventoryUpdatedEvent)
        .Inject("_deathEvent", &SoftBodyBackPack::_deathEvent)
        .Field("_backpackAnchors", &SoftBodyBackPack::_backpackAnchors);
}

void SoftBodyBackPack::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_renderer, "_renderer");
    // Only x is kept, so the bag is taken to be scaled evenly on its three axes.
    _initialScale = GetTransform().LocalScale().x;
    if (_goldGlowEffect) _goldGlowEffect->Stop();
    Listen(_inventoryUpdatedEvent, &SoftBodyBackPack::OnInventoryUpdated);
    Listen(_deathEvent, &SoftBodyBackPack::DropAllCoins);
}

void SoftBodyBackPack::InitArmatureCopy() {
    // Anchors are optional; without this check front() would be called on an empty list.
    if (_backpackAnchors.empty()) return;
    const Transform& armature = *_backpackAnchors.front()->GetTransform().Parent();
    // The copy becomes a sibling of the armature, so it moves with the same parent while the bones
    // themselves are free to swing. The first anchor's parent stands for that of them all.
    const Ref<Transform> copy = MakeStandIn(armature, armature.Name() + "(Copy)", armature.Parent());
    for (const Ref<BackPackAnchor>& anchor : _backpackAnchors) {
        anchor->Init(MakeStandIn(anchor->GetTransform(), anchor->Name(), copy), _spring, _minDamper);
    }
}

void SoftBodyBackPack::FixedUpdate() {
    for (const Ref<BackPackAnchor>& anchor : _backpackAnchors) {
        // Both values follow the load: half full, with the default limits, the damper is 12.5 and
        // the inflation -0.019.
        anchor->Inflate(Lerp(_minInflate, _maxInflate, _inflate), Lerp(_minDamper, _maxDamper, _inflate));
    }
    _renderer->Overrides().SetFloat(CoinsClipPropID, _inflate);
}

void SoftBodyBackPack::OnInventoryUpdated(Ref<EntityBehavior> owner, Ref<ResourceRewardData> kind, int amount,
                                          int delta) {
    if (!SameEntity(owner, this)) return;
    // A slow pour takes less than half a unit in a frame, which is announced as no change.
    const int before = std::exchange(_announced[kind], amount);
    // Works out the missing change from the last announced amount: 5 before and 4 now give -1. A
    // kind not seen before starts at 0, so its first announcement is not mistaken for a loss.
    if (delta == 0 && amount < before) delta = amount - before;
    _inflate = Clamp01(static_cast<float>(amount) / _maxAmount);

    // From `_maxSpawn` on, the coins stay as they are, and gains only start the glow if it is not
    // already playing.
    if (amount >= _maxSpawn) {
        if (delta > 0 && _goldGlowEffect && !_goldGlowEffect->IsPlaying()) _goldGlowEffect->Play();
    } else if (delta > 0) {
        // One coin for each gain, however large; a loss asks for one coin back per unit.
        AddCoin();
    } else if (delta < 0) {
        if (_goldGlowEffect) _goldGlowEffect->Stop();
        // Widened before the sign is turned, since the lowest int has no positive counterpart.
        DropCoins(static_cast<std::size_t>(-std::int64_t{delta}));
    }
    // The old bump has to end first, or two tweens would drive the same scale. The new one is
    // given the scale measured at creation, because a bump cut short may have left the current one
    // too large.
    _bumpSequence.Kill();
    _bumpSequence = TweenHelper::BumpTween(GetTransform(), _initialScale, BUMP_SCALE);
}

void SoftBodyBackPack::AddCoin() {
    const Ref<BagCoin> coin = ObjectsPool::Instance()->GetAvailable(_coinBagTemplate);
    if (!coin) return;
    Vec3 offset = Random().InsideUnitSphere() * CoinsRadius();
    // Caps the height but leaves the sides alone, which keeps coins from floating above the bag.
    // With the default sizes and `_inflate` at 0.5, the radius is 1.75 but no coin lies more than
    // 0.25 above the centre.
    offset.y = std::min(_coinsRadiusInflate * _inflate, offset.y);

    Transform& placed = coin->GetTransform();
    placed.SetParent(_spawnTemplateTransform->Parent(), Keep::LOCAL_POSE);
    placed.SetLocalPosition(_spawnTemplateTransform->LocalPosition() + offset);
    // It may have left its last bag in the middle of a bump.
    placed.SetLocalScale(_coinBagTemplate->GetTransform().LocalScale());
    _bagCoins.push_back(coin);
}

void SoftBodyBackPack::DropCoins(std::size_t count) {
    // Takes the newest coins first and stops when the bag is empty, so a count larger than the
    // number of coins does no harm. Entries whose coin is gone are removed and counted as well.
    for (; count > 0 && !_bagCoins.empty(); --count, _bagCoins.pop_back()) {
        if (const Ref<BagCoin>& coin = _bagCoins.back()) coin->SetState(PoolObjectState::CAN_RESPAWN);
    }
}

}  // namespace game

/*
 * Shows what the hero carries as pieces stacked on its back, in columns over the anchors in
 * `_rows`. `_inventories` holds the units that the stack accounts for, by kind, and inventory
 * events compare it with the real amount. Gains add a piece from the pool, while losses remove
 * pieces and close the gaps. Death returns the whole stack.
 */
#include "game/hero/stack_back_pack.h"

#include "game/resources/resource_reward.h"
#include "gameplay/pool/objects_pool.h"

namespace game {

void HeroBackpackData::Describe(Type<HeroBackpackData>& type) {
    type.Name("Hero.Data.HeroBackpackData")
        .Field("maxResources", &HeroBackpackData::maxResources, AtLeast{0, "a count cannot be negative"});
}

void StackBackPack::Describe(Type<StackBackPack>& type) {
    type.Name("Hero.Behaviour.StackBackPack")
        .Base<EntityBehavior>()
        .Field("_rowHeight", &StackBackPack::_rowHeight, AtLeast{0, "a size cannot be negative"})
        .Field("_heroBackpackData", &StackBackPack::_heroBackpackData)
        .Field("_rows", &StackBackPack::_rows)
        .Inject("_inventoryUpdatedEvent", &StackBackPack::_inventoryUpdatedEvent)
        .Inject("_deathEvent", &StackBackPack::_deathEvent);
}

void StackBackPack::OnCreated() {
    EntityBehavior::OnCreated();
    // Place divides by the number of rows, so an empty list is refused at creation.
    if (_rows.empty()) ThrowMissing("_rows");
    Listen(_inventoryUpdatedEvent, &StackBackPack::OnInventoryUpdated);
    Listen(_deathEvent, &StackBackPack::DropAll);
}

void StackBackPack::OnInventoryUpdated(Ref<EntityBehavior> owner, Ref<ResourceRewardData> kind, int amount, int delta) {
    // A kind with no positive `collectAmount` is never stacked, which also keeps RemovePieces from
    // dividing by zero.
    if (!IsEnabled() || !SameEntity(owner, this) || kind->collectAmount <= 0) return;
    // Gains too small for a piece come this way too; they remove nothing unless the stack still
    // accounts for a whole piece too many.
    if (delta < kind->collectAmount) {
        RemovePieces(kind, amount);
    } else if (std::ssize(_resourceRewards) < _heroBackpackData->maxResources) {
        AddPiece(kind, delta);
    }
}

void StackBackPack::AddPiece(const Ref<ResourceRewardData>& kind, int delta) {
    const Ref<ResourceReward> piece = ObjectsPool::Instance()->GetAvailable(kind->backpackTemplate);
    if (!piece) return;
    piece->GetTransform().SetParent(GetTransform(), Keep::LOCAL_POSE);
    _resourceRewards.push_back(piece);
    // Place looks the piece up by its slot, so it has to be in the list by now.
    Place(_resourceRewards.size() - 1);
    int& tracked = _inventories[kind];
    // Counts the whole gain although only one piece was added. The sum is made in double, where
    // two ints cannot overflow.
    tracked = TruncateToInt(static_cast<double>(tracked) + delta);
}

void StackBackPack::RemovePieces(const Ref<ResourceRewardData>& kind, int amount) {
    int& tracked = _inventories[kind];
    // Only whole pieces go, and the rest stays on the books. With 2 units a piece, 10 tracked and
    // 5 left, the surplus is 2 pieces and 6 stay tracked; the odd unit counts towards the next
    // loss.
    int surplus = (tracked - amount) / kind->collectAmount;
    if (surplus <= 0) return;
    tracked -= surplus * kind->collectAmount;

    std::erase_if(_resourceRewards, [&](const Ref<ResourceReward>& piece) {
        // Pieces that no longer exist leave the list without using up the surplus, so the loop
        // below can place whatever remains.
        if (!piece) return true;
        if (surplus == 0 || piece->Data() != kind) return false;
        --surplus;
        piece->SetCanRespawn();
        return true;
    });
    // The slots have shifted, so the remaining pieces move down to fill the gaps.
    for (std::size_t slot = 0; slot < _resourceRewards.size(); ++slot) Place(slot);
}

void StackBackPack::Place(std::size_t slot) const {
    // Fills one level across the anchors before starting the next: with 3 rows, slot 7 goes to
    // anchor 1, two row heights up.
    const Transform& anchor = *_rows[slot % _rows.size()];
    Transform& piece = _resourceRewards[slot]->GetTransform();
    piece.SetLocalRotation(anchor.LocalRotation());
    piece.SetLocalScale(anchor.LocalScale());
    piece.SetLocalPosition(anchor.LocalPosition() + UP * (_rowHeight * static_cast<float>(slot / _rows.size())));
}

void StackBackPack::DropAll() {
    for (; !_resourceRewards.empty(); _resourceRewards.pop_back()) {
        if (const Ref<ResourceReward>& piece = _resourceRewards.back()) piece->SetCanRespawn();
    }
}

}  // namespace game

/*
 * Gives each registered record two numbers: its index in the list, which `Shift` may change, and a
 * footprint slot that stays the same until the record is removed. Slots given up are handed out
 * again, and the generation stored in a slot tells whether an id still names its present holder.
 */
#include "game/hero/character_entity_runtime_data_runtime_set.h"

#include "game/hero/character_entity_runtime_data_quadtree_system.h"

namespace game {

void CharacterEntityRuntimeDataRuntimeSet::Describe(Type<CharacterEntityRuntimeDataRuntimeSet>& type) {
    type.Name("Unit.Data.CharacterEntityRuntimeDataRuntimeSet");
}

int CharacterEntityRuntimeDataRuntimeSet::Add(const Ref<CharacterEntityRuntimeData>& item) {
    const int index = GenericRuntimeSet::Add(item);
    // A negative index means that the record was not added, so it must not take a slot either.
    if (index < 0) return index;
    CharacterEntityRuntimeData& record = *item;
    record.id = index;
    if (_freeFootprints.empty()) {
        record.footprint = static_cast<int>(_footprints.size());
        _footprints.emplace_back();
    } else {
        // If slots 0, 1 and 2 are taken and 1 is given up, the next record gets 1 and the array
        // does not grow.
        record.footprint = _freeFootprints.back();
        _freeFootprints.pop_back();
    }
    record.registry = this;
    _footprints[static_cast<std::size_t>(record.footprint)] = {.position = record.position,
                                                               .radius = record.radius,
                                                               .weight = record.weight,
                                                               .generation = record.Handle().generation};
    return index;
}

void CharacterEntityRuntimeDataRuntimeSet::Remove(const Ref<CharacterEntityRuntimeData>& item) {
    GenericRuntimeSet::Remove(item);
    if (_quadtreeSystem) _quadtreeSystem->RefreshBeforeNextQuery();
    const CharacterEntityRuntimeData* record = item.Get();
    // A record without a live footprint stops here, so removing it twice cannot put one slot on
    // the free list twice and give it to two records.
    if (!record || !Find(IdOf(*record))) return;
    _footprints[static_cast<std::size_t>(record->footprint)].generation = 0;
    _freeFootprints.push_back(record->footprint);
}

void CharacterEntityRuntimeDataRuntimeSet::Shift(const Ref<CharacterEntityRuntimeData>& item, int newIndex) {
    item->id = newIndex;
}

}  // namespace game

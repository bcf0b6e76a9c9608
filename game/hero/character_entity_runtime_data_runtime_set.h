#pragma once

#include "game/hero/entity_runtime_data.h"
#include "gameplay/sets/runtime_set.h"

namespace game {

class CharacterEntityRuntimeDataQuadtreeSystem;

/// The records of all heroes and soldiers on the field.
class CharacterEntityRuntimeDataRuntimeSet : public GenericRuntimeSet<Ref<CharacterEntityRuntimeData>> {
public:
    /// A registered record's position and size, packed beside all the others', so that a crowd that looks at its
    /// neighbours every frame reads a small array instead of records all over memory.
    struct Footprint {
        Vec3 position;
        float radius = 0;
        int weight = 0;
        /// The record's handle generation while it is registered; zero once it has left.
        std::uint32_t generation = 0;
    };
    /// Names one record's footprint for as long as it stays registered.
    struct FootprintId {
        int index = -1;
        std::uint32_t generation = 0;
    };

    static void Describe(Type<CharacterEntityRuntimeDataRuntimeSet>& type);

    int Add(const Ref<CharacterEntityRuntimeData>& item) override;
    /// No area query finds it from then on.
    void Remove(const Ref<CharacterEntityRuntimeData>& item) override;

    static FootprintId IdOf(const CharacterEntityRuntimeData& record) {
        return {record.footprint, record.Handle().generation};
    }
    /// Null once the record has left the registry, or has been destroyed.
    const Footprint* Find(FootprintId id) const {
        if (id.index < 0 || id.index >= std::ssize(_footprints)) return nullptr;
        const Footprint& footprint = _footprints[static_cast<std::size_t>(id.index)];
        return footprint.generation == id.generation ? &footprint : nullptr;
    }
    void Publish(const CharacterEntityRuntimeData& record) {
        if (const Footprint* own = Find(IdOf(record))) const_cast<Footprint*>(own)->position = record.position;
    }

    const Ref<CharacterEntityRuntimeDataQuadtreeSystem>& QuadtreeSystem() const { return _quadtreeSystem; }
    void SetQuadtreeSystem(const Ref<CharacterEntityRuntimeDataQuadtreeSystem>& system) { _quadtreeSystem = system; }

private:
    void Shift(const Ref<CharacterEntityRuntimeData>& item, int newIndex) override;

    Ref<CharacterEntityRuntimeDataQuadtreeSystem> _quadtreeSystem;
    std::vector<Footprint> _footprints;
    /// Taken from the back, so that the same play reuses the same places.
    std::vector<int> _freeFootprints;
};

inline void CharacterEntityRuntimeData::Publish() const {
    if (registry) registry->Publish(*this);
}

}  // namespace game

#include "game/army/army_runtime_set.h"

#include <fmt/format.h>

#include "engine/system/time.h"
#include "game/army/army_controller.h"
#include "game/hero/character_entity.h"

namespace game {

void ArmyRuntimeSet::Describe(Type<ArmyRuntimeSet>& type) { type.Name("Army.Data.ArmyRuntimeSet"); }

const std::vector<Vec3>& ArmyRuntimeSet::Army::Positions() {
    if (std::exchange(positionsFrame, Time::FrameCount()) != Time::FrameCount()) {
        positions.clear();
        for (const auto& record : records) positions.push_back(record ? record->position : Vec3(INFINITE));
    }
    return positions;
}

ArmyRuntimeSet::Army* ArmyRuntimeSet::Find(const Ref<ArmyData>& army) const {
    for (const auto& each : _armies) {
        if (each->data == army) return each.get();
    }
    return nullptr;
}

const ArmyRuntimeSet::Army& ArmyRuntimeSet::Get(const Ref<ArmyData>& army) const {
    if (const Army* found = Find(army)) return *found;
    throw ArgumentError("Army " + army->Name() + " not found");
}

ArmyRuntimeSet::Army& ArmyRuntimeSet::Open(const Ref<ArmyData>& army) {
    if (Army* known = Find(army)) return *known;
    auto opened = std::make_unique<Army>();
    opened->data = army;
    for (const auto& other : _armies) {
        opened->opponents.insert(opened->opponents.end(), other->characters.begin(), other->characters.end());
    }
    _armies.push_back(std::move(opened));
    ListOpponentCommanders();
    return *_armies.back();
}

void ArmyRuntimeSet::ListOpponentCommanders() {
    for (const auto& army : _armies) {
        army->opponentCommanders.clear();
        for (const auto& other : _armies) {
            if (other != army && other->commander) army->opponentCommanders.push_back(other->commander);
        }
    }
}

void ArmyRuntimeSet::Add(const Ref<ArmyData>& army, const Ref<CharacterEntity>& character) {
    Army& own = Open(army);
    if (std::ranges::find(own.characters, character) != own.characters.end()) return;
    own.characters.push_back(character);
    own.records.push_back(character->GetCharacterEntityRuntimeData());
    own.positionsFrame.reset();
    for (const auto& other : _armies) {
        if (other.get() != &own) other->opponents.push_back(character);
    }
    if (const auto commander = character->GetEntity()->GetEntityBehavior<ArmyController>()) {
        own.commander = commander;
        ListOpponentCommanders();
    }
}

void ArmyRuntimeSet::Remove(const Ref<ArmyData>& army, const Ref<CharacterEntity>& character) {
    Army* own = Find(army);
    if (!own) return;
    const auto found = std::ranges::find(own->characters, character);
    if (found == own->characters.end()) return;
    own->records.erase(own->records.begin() + (found - own->characters.begin()));
    own->characters.erase(found);
    own->positionsFrame.reset();
    for (const auto& other : _armies) std::erase(other->opponents, character);
    // A dead hero may be destroyed after its successor has joined.
    if (own->commander && own->commander->GetCharacterEntity() == character) {
        own->commander = nullptr;
        ListOpponentCommanders();
    }
}

const ArmyRuntimeSet::Characters* ArmyRuntimeSet::GetArmy(const Ref<ArmyData>& army) const {
    const Army* found = Find(army);
    return found ? &found->characters : nullptr;
}

Ref<ArmyController> ArmyRuntimeSet::GetArmyController(const Ref<ArmyData>& army) const {
    const Army* found = Find(army);
    return found ? found->commander : nullptr;
}

const ArmyRuntimeSet::Characters& ArmyRuntimeSet::GetOpponents(const Ref<ArmyData>& army) const {
    return Get(army).opponents;
}

const ArmyRuntimeSet::Commanders& ArmyRuntimeSet::GetOpponentsArmyControllers(const Ref<ArmyData>& army) const {
    return Get(army).opponentCommanders;
}

Ref<CharacterEntity> ArmyRuntimeSet::GetClosestOpponentByRecord(const Ref<ArmyData>& army, const Vec3& position) const {
    const Army& own = Get(army);
    const Ref<CharacterEntity>* closest = nullptr;
    float least = INFINITE;
    for (const auto& other : _armies) {
        if (other.get() == &own) continue;
        const std::vector<Vec3>& positions = other->Positions();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const float sqrDistance = SqrLength(positions[i] - position);
            if (sqrDistance < least) [[unlikely]] {
                least = sqrDistance;
                closest = &other->characters[i];
            }
        }
    }
    return closest ? *closest : nullptr;
}

Ref<CharacterEntity> ArmyRuntimeSet::GetClosestOpponent(const Ref<ArmyData>& army, float sqrRange,
                                                        const Vec3& position) const {
    const Army* own = Find(army);
    if (!own) return {};
    Ref<CharacterEntity> closest;
    float least = INFINITE;
    for (const Ref<CharacterEntity>& opponent : own->opponents) {
        if (!opponent) continue;
        const float sqrDistance = SqrLength(opponent->GetTransform().Position() - position);
        if (sqrDistance < least && sqrDistance <= sqrRange) {
            least = sqrDistance;
            closest = opponent;
        }
    }
    return closest;
}

std::size_t ArmyRuntimeSet::OpponentsCount(const Ref<ArmyData>& army) const {
    const Army* own = Find(army);
    return own ? own->opponents.size() : 0;
}

int ArmyRuntimeSet::GetOpponentsInsideRadius(const Ref<ArmyData>& army, float sqrRange, const Vec3& position,
                                             std::span<Ref<CharacterEntity>> entities) const {
    const Army* own = Find(army);
    if (!own) return 0;
    std::size_t count = 0;
    for (const Ref<CharacterEntity>& opponent : own->opponents) {
        if (!opponent || SqrLength(opponent->GetTransform().Position() - position) > sqrRange) continue;
        const Ref<Health> health = opponent->GetEntity()->GetEntityBehavior<Health>();
        if (!health || !health->IsAlive()) continue;
        if (count == entities.size()) {
            throw ArgumentError(
                fmt::format("entities array size is too short need {} have {}", count, entities.size()));
        }
        entities[count++] = opponent;
    }
    return static_cast<int>(count);
}

}  // namespace game

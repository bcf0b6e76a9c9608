/*
 * Keeps each army's members, its opponents and the opposing commanders as ready lists, so that a
 * question about enemies need not gather them first. `Add` and `Remove` change the lists of all
 * armies together and keep the parallel vectors in step. Nearest-enemy searches take one of two
 * paths: by record through the grid in `_field`, built at a frame's first search, or by live
 * transform through a plain walk. `PutOut` marks an army, fells its members and then announces it;
 * `IsOut` and `Strikes` read that mark.
 */
#include "game/army/army_runtime_set.h"

#include <fmt/format.h>

#include "engine/system/time.h"
#include "game/army/army_controller.h"
#include "game/hero/character_entity.h"
#include "game/match/in_game_state.h"
#include "gameplay/entities/health.h"

namespace game {

// The methods below cope with either being unset: without the event `PutOut` announces nothing,
// and without the match state `Strikes` goes by `IsOut` alone.
void ArmyRuntimeSet::Describe(Type<ArmyRuntimeSet>& type) {
    type.Name("Army.Data.ArmyRuntimeSet")
        .Inject("_armyOutEvent", &ArmyRuntimeSet::_armyOutEvent)
        .Inject("_inGameState", &ArmyRuntimeSet::_inGameState);
}

namespace {

/// Small enough that a cell holds a few soldiers of a crowd, large enough that an open field needs few cells.
constexpr float FIELD_CELL_SIZE = 2.5f;
// Bounds the grid at 256 by 256, or 65,536 cells, so that one straggler far away makes the cells
// larger rather than more numerous.
constexpr int MAX_FIELD_CELLS_ALONG = 256;

}  // namespace

void ArmyRuntimeSet::Field::Build(const std::vector<std::unique_ptr<Army>>& armies) {
    _unsorted.clear();
    // The corners start inside out, so that the first position sets both.
    Vec2 low(INFINITE);
    Vec2 high(-INFINITE);
    for (std::size_t army = 0; army < armies.size(); ++army) {
        const Army& each = *armies[army];
        for (std::size_t i = 0; i < each.records.size(); ++i) {
            const EntityRuntimeData* record = each.records[i].Get();
            // One infinite or NaN position would spoil the bounds, and with them every cell.
            // Whoever is skipped stays in the army's lists but is not found by record until a
            // later build.
            if (!record || !IsFinite(record->position)) continue;
            _unsorted.push_back({record->position, static_cast<int>(army), static_cast<int>(i), each.characters[i]});
            low = glm::min(low, Vec2(record->position.x, record->position.z));
            high = glm::max(high, Vec2(record->position.x, record->position.z));
        }
    }
    _spots.clear();
    _cellStarts.clear();
    // `Closest` returns early when there are no spots, so `CellOf` never has to clamp to a grid of
    // size 0.
    if (_unsorted.empty()) {
        _size = glm::ivec2(0);
        return;
    }
    const Vec2 extent = high - low;
    _origin = low;
    // An extent of 40 by 12 keeps cells of 2.5; one of 1275 along its longer side needs 1275 / 255
    // = 5.
    _cell = std::max(FIELD_CELL_SIZE, std::max(extent.x, extent.y) / (MAX_FIELD_CELLS_ALONG - 1));
    // The extra cell takes positions on the far edge: with 40 by 12, 40 / 2.5 = 16 is a valid
    // index among 17 cells, and the other side gets 4 + 1 = 5.
    _size = glm::ivec2(glm::floor(extent / _cell)) + 1;

    // A counting sort keeps each cell in the order of the lists.
    _cellStarts.assign(static_cast<std::size_t>(_size.x * _size.y) + 1, 0);
    const auto cellIndex = [this](const Spot& spot) {
        const glm::ivec2 cell = CellOf(spot.position);
        return static_cast<std::size_t>(cell.y * _size.x + cell.x);
    };
    // Counts go one place to the right, so that the running sum turns them into starts. Cells
    // holding 2, 0 and 3 spots give 0, 2, 0, 3 and then 0, 2, 2, 5: the empty cell starts where it
    // ends.
    for (const Spot& spot : _unsorted) ++_cellStarts[cellIndex(spot) + 1];
    for (std::size_t i = 1; i < _cellStarts.size(); ++i) _cellStarts[i] += _cellStarts[i - 1];
    _spots.resize(_unsorted.size());
    // These are write cursors that advance as cells fill; `_cellStarts` itself must stay as it is
    // for the searches.
    std::vector<int> next(_cellStarts.begin(), _cellStarts.end() - 1);
    for (Spot& spot : _unsorted) _spots[static_cast<std::size_t>(next[cellIndex(spot)]++)] = std::move(spot);
}

// A position outside the grid counts for the nearest border cell. The clamp as floats comes first,
// because converting a float too large for an int is undefined.
glm::ivec2 ArmyRuntimeSet::Field::CellOf(const Vec3& position) const {
    const Vec2 cell = glm::floor((Vec2(position.x, position.z) - _origin) / _cell);
    return glm::clamp(glm::ivec2(Clamp(cell.x, -1.0f, static_cast<float>(_size.x)),
                                 Clamp(cell.y, -1.0f, static_cast<float>(_size.y))),
                      glm::ivec2(0), _size - 1);
}

// Marks the spot instead of erasing it, since erasing would shift every later cell's start.
// Without a frame there is nothing to mark: the next search builds anew from the lists.
void ArmyRuntimeSet::Field::Forget(const Ref<CharacterEntity>& character) {
    if (!_frame) return;
    for (Spot& spot : _spots) {
        if (spot.character == character) spot.army = -1;
    }
}

Ref<CharacterEntity> ArmyRuntimeSet::Field::Closest(const std::vector<std::unique_ptr<Army>>& armies, const Army& own,
                                                    const Vec3& position, const std::optional<Vec3>& within,
                                                    float sqrRange) {
    // An empty `_frame` differs from any frame number, so the first search after `Invalidate` also
    // builds, even within the same frame.
    if (std::exchange(_frame, Time::FrameCount()) != Time::FrameCount()) Build(armies);
    if (_spots.empty()) return {};
    const auto ownArmy =
        static_cast<int>(std::ranges::find(armies, &own, &std::unique_ptr<Army>::get) - armies.begin());

    const Spot* closest = nullptr;
    float least = INFINITE;
    const auto consider = [&](int x, int y) {
        const auto cell = static_cast<std::size_t>(y * _size.x + x);
        for (int i = _cellStarts[cell]; i < _cellStarts[cell + 1]; ++i) {
            const Spot& spot = _spots[static_cast<std::size_t>(i)];
            if (spot.army < 0 || spot.army == ownArmy) continue;
            if (within && SqrLength(spot.position - *within) > sqrRange) continue;
            const float sqrDistance = SqrLength(spot.position - position);
            // Cells are not visited in list order, so equal distances are settled by army and then
            // by index. The index may be outdated after a removal, but the order among those left
            // still holds.
            if (sqrDistance < least || (sqrDistance == least && closest &&
                                        std::tie(spot.army, spot.index) < std::tie(closest->army, closest->index))) {
                least = sqrDistance;
                closest = &spot;
            }
        }
    };
    // Rings of cells around the one below the position. Whatever lies beyond ring r is at least r cells away.
    const glm::ivec2 centre = CellOf(position);
    const int rings = std::max(_size.x, _size.y);
    // Nothing within the range of the centre lies further from the position than this.
    const float reach = within ? Length(*within - position) + std::sqrt(sqrRange) : INFINITE;
    for (int ring = 0; ring <= rings; ++ring) {
        // Cells of this ring are at least `ring - 1` whole cells away, as the position may lie at
        // the very edge of its own cell. For ring 3 and cells of 2.5 that is 5.
        const float cleared = static_cast<float>(std::max(ring - 1, 0)) * _cell;
        // The comparison is strict, so that a spot exactly as far away as the best one is still
        // seen and can win the tie.
        if ((closest && least < cleared * cleared) || cleared > reach) break;
        const int top = std::min(centre.y + ring, _size.y - 1);
        for (int y = std::max(centre.y - ring, 0); y <= top; ++y) {
            const bool edge = std::abs(y - centre.y) == ring;
            // The top and bottom rows of a ring are walked in full; the rows between touch only
            // its left and right cells, 2 * `ring` apart.
            const int step = edge ? 1 : 2 * ring;
            for (int x = centre.x - ring; x <= centre.x + ring; x += std::max(step, 1)) {
                if (x >= 0 && x < _size.x) consider(x, y);
            }
        }
    }
    return closest ? closest->character : nullptr;
}

// The mark is set before anyone falls, so whatever reacts to a death already finds the army out.
// An army not yet known is opened for it, and the event comes after the last death.
void ArmyRuntimeSet::PutOut(const Ref<ArmyData>& army, OutCause cause, const Ref<ArmyData>& felledBy) {
    if (std::exchange(Open(army).out, true)) return;
    // A copy, since each one that falls leaves the list.
    const Characters standing = Open(army).characters;
    for (const Ref<CharacterEntity>& character : standing) {
        const Ref<Health> health = character ? character->GetEntity()->GetEntityBehavior<Health>() : nullptr;
        if (!health || !health->IsAlive()) continue;
        health->SetInvincible(false);
        health->DecrementHp(health->CurrentHp(), nullptr, {});
    }
    if (_armyOutEvent) _armyOutEvent->Trigger(army, cause, felledBy);
}

// An army that was never added is not out.
bool ArmyRuntimeSet::IsOut(const Ref<ArmyData>& army) const {
    const Army* known = Find(army);
    return known && known->out;
}

bool ArmyRuntimeSet::Strikes(const Ref<ArmyData>& army) const {
    if (_inGameState && _inGameState->State() >= InGameState::StateEnum::END_GAME) return false;
    return !IsOut(army);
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

// A newcomer to the match starts with everyone already enlisted elsewhere as its opponents,
// grouped by army; later ones are appended by `Add`.
ArmyRuntimeSet::Army& ArmyRuntimeSet::Open(const Ref<ArmyData>& army) {
    if (Army* known = Find(army)) return *known;
    auto opened = std::make_unique<Army>();
    opened->data = army;
    for (const auto& other : _armies) {
        opened->opponents.insert(opened->opponents.end(), other->characters.begin(), other->characters.end());
        for (const Ref<CharacterEntity>& character : other->characters) {
            opened->opponentBodies.push_back(character ? Ref<Transform>(character->GetTransform()) : nullptr);
        }
    }
    _armies.push_back(std::move(opened));
    _field.Invalidate();
    ListOpponentCommanders();
    return *_armies.back();
}

// Rebuilds every list from the `commander` fields, so call it after each change to one of them.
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
    // Adding someone twice changes nothing, which keeps the opponents' lists free of duplicates
    // too.
    if (std::ranges::find(own.characters, character) != own.characters.end()) return;
    own.characters.push_back(character);
    own.records.push_back(character->GetCharacterEntityRuntimeData());
    _field.Invalidate();
    for (const auto& other : _armies) {
        if (other.get() == &own) continue;
        other->opponents.push_back(character);
        other->opponentBodies.push_back(character->GetTransform());
    }
    // The latest hero to join leads, even if the former one has not been removed yet.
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
    // The records go first: the offset comes from `found`, which erasing from `characters`
    // invalidates. The opponents' bodies below follow the same order.
    own->records.erase(own->records.begin() + (found - own->characters.begin()));
    own->characters.erase(found);
    _field.Forget(character);
    for (const auto& other : _armies) {
        const auto leaving = std::ranges::find(other->opponents, character);
        if (leaving == other->opponents.end()) continue;
        other->opponentBodies.erase(other->opponentBodies.begin() + (leaving - other->opponents.begin()));
        other->opponents.erase(leaving);
    }
    // A dead hero may be destroyed after its successor has joined.
    if (own->commander && own->commander->GetCharacterEntity() == character) {
        own->commander = nullptr;
        ListOpponentCommanders();
    }
}

// Points at the live list, which changes with `Add` and `Remove` and is gone after `Clear`.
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
    return _field.Closest(_armies, Get(army), position);
}

// Nearness is measured from `position`, but the range from `centre`; the two may lie apart.
Ref<CharacterEntity> ArmyRuntimeSet::GetClosestOpponentByRecord(const Ref<ArmyData>& army, const Vec3& position,
                                                                const Vec3& centre, float sqrRange) const {
    return _field.Closest(_armies, Get(army), position, centre, sqrRange);
}

// Reads live transforms, so it sees moves made within the frame. The range is inclusive: with
// `sqrRange` 25, someone exactly 5 away counts. On a tie the earlier in the list wins.
Ref<CharacterEntity> ArmyRuntimeSet::GetClosestOpponent(const Ref<ArmyData>& army, float sqrRange,
                                                        const Vec3& position) const {
    const Army* own = Find(army);
    if (!own) return {};
    Ref<CharacterEntity> closest;
    float least = INFINITE;
    for (std::size_t i = 0; i < own->opponents.size(); ++i) {
        const Transform* body = own->opponentBodies[i].Get();
        if (!body) continue;
        const float sqrDistance = SqrLength(body->Position() - position);
        if (sqrDistance < least && sqrDistance <= sqrRange && own->opponents[i]) {
            least = sqrDistance;
            closest = own->opponents[i];
        }
    }
    return closest;
}

// Walks the live lists by index, so `take` must not add or remove anyone: entries would shift
// under the loop and under the reference it was given.
template <class Take>
void ArmyRuntimeSet::ForEachOpponentInsideRadius(const Ref<ArmyData>& army, float sqrRange, const Vec3& position,
                                                 Take&& take) const {
    const Army* own = Find(army);
    if (!own) return;
    for (std::size_t i = 0; i < own->opponents.size(); ++i) {
        const Transform* body = own->opponentBodies[i].Get();
        if (!body || SqrLength(body->Position() - position) > sqrRange) continue;
        const Ref<CharacterEntity>& opponent = own->opponents[i];
        if (!opponent) continue;
        const Ref<Health> health = opponent->GetEntity()->GetEntityBehavior<Health>();
        if (health && health->IsAlive()) take(opponent);
    }
}

int ArmyRuntimeSet::GetOpponentsInsideRadius(const Ref<ArmyData>& army, float sqrRange, const Vec3& position,
                                             std::span<Ref<CharacterEntity>> entities) const {
    std::size_t count = 0;
    ForEachOpponentInsideRadius(army, sqrRange, position, [&](const Ref<CharacterEntity>& opponent) {
        // Four places hold exactly four opponents; a fifth throws, with the first four already
        // written.
        if (count == entities.size()) {
            throw ArgumentError(
                fmt::format("entities array size is too short need {} have {}", count, entities.size()));
        }
        entities[count++] = opponent;
    });
    return static_cast<int>(count);
}

int ArmyRuntimeSet::GetOpponentsInsideRadius(const Ref<ArmyData>& army, float sqrRange, const Vec3& position,
                                             std::vector<Ref<CharacterEntity>>& entities) const {
    // Clearing keeps the capacity, so a caller that passes the same vector again seldom allocates.
    entities.clear();
    ForEachOpponentInsideRadius(army, sqrRange, position,
                                [&](const Ref<CharacterEntity>& opponent) { entities.push_back(opponent); });
    return static_cast<int>(entities.size());
}

}  // namespace game

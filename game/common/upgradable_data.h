#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/types/field_limits.h"
#include "game/layer.h"
#include "gameplay/entities/entity_behavior.h"

namespace game {

struct BuyableItem;

/// A table of upgrade levels, and the level that each entity has reached in it. An entity must `Register` first.
/// A subclass describes itself with `Base<UpgradableData<TPrice, TValue>>()`.
template <class TPrice, class TValue>
class UpgradableData {
public:
    struct UpgradeLevel {
        static void Describe(Type<UpgradeLevel>& type) {
            type.Generic("Utils.UpgradableData+UpgradeLevel")
                .Field("price", &UpgradeLevel::price, AtLeast{0, "a price cannot be negative"})
                .Field("value", &UpgradeLevel::value, AtLeast{0, "an upgrade cannot take away"});
        }

        /// Of the step up from this level.
        TPrice price{};
        TValue value{};
    };

    static void Describe(Type<UpgradableData>& type) {
        type.Generic("Utils.UpgradableData")
            .Field("upgradeLevels", &UpgradableData::upgradeLevels)
            .Field("icon", &UpgradableData::icon);
    }

    virtual ~UpgradableData() = default;

    virtual BuyableItem GetBuyableItem(const EntityBehavior& owner, Callback<> buy) const = 0;
    virtual std::string GetDescription(const EntityBehavior& owner) const = 0;

    /// An entity that is known keeps its level.
    void Register(const EntityBehavior& owner) {
        // The table outlives every match.
        std::erase_if(_currentLevels, [](const auto& entry) { return !entry.first; });
        _currentLevels.try_emplace(owner.GetEntity(), 0);
    }
    void Unregister(const EntityBehavior& owner) { _currentLevels.erase(owner.GetEntity()); }

    int Level(const EntityBehavior& owner) const {
        const auto found = _currentLevels.find(owner.GetEntity());
        if (found == _currentLevels.end()) {
            throw ArgumentError(fmt::format("entityBehavior {} not found have you called Register?", owner.ToString()));
        }
        return found->second;
    }

    const UpgradeLevel& GetUpgrade(const EntityBehavior& owner) const { return At(Level(owner)); }
    /// At the top, the last entry again.
    const UpgradeLevel& GetNextUpdate(const EntityBehavior& owner) const { return At(NextLevel(owner)); }
    void IncLevel(const EntityBehavior& owner) { _currentLevels[owner.GetEntity()] = NextLevel(owner); }
    bool IsMaxlevel(const EntityBehavior& owner) const { return Level(owner) + 1 == Count(); }

    std::vector<UpgradeLevel> upgradeLevels;
    Ref<Sprite> icon;

private:
    int Count() const { return static_cast<int>(upgradeLevels.size()); }
    int NextLevel(const EntityBehavior& owner) const { return std::min(Level(owner) + 1, Count() - 1); }

    const UpgradeLevel& At(int level) const {
        if (level < 0 || level >= Count()) {
            throw RangeError(fmt::format("currentLevel {} out of range 0 - {}", level, Count()));
        }
        return upgradeLevels[level];
    }

    EntityMap<int> _currentLevels;
};

}  // namespace game

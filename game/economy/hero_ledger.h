#pragma once

#include <fmt/format.h>

#include "game/layer.h"
#include "gameplay/entities/entity_behavior.h"

namespace game {

/// One account for each hero, reached through any of the hero's behaviours.
template <class Account>
class HeroLedger {
public:
    bool Has(const EntityBehavior& hero) const { return _accounts.contains(hero.GetEntity()); }
    int Count() const { return static_cast<int>(_accounts.size()); }

    /// Replaces the hero's account. Those of destroyed heroes are dropped here, and not by a hook of theirs, so that
    /// the hooks of a dying hero can read its account in whatever order they run.
    Account& Open(const EntityBehavior& hero, Account account) {
        std::erase_if(_accounts, [](const auto& entry) { return !entry.first; });
        return _accounts[hero.GetEntity()] = std::move(account);
    }

    /// Throws `ArgumentError` for a hero without one.
    Account& Of(const EntityBehavior& hero) { return Find(_accounts, hero); }
    const Account& Of(const EntityBehavior& hero) const { return Find(_accounts, hero); }

private:
    static auto& Find(auto& accounts, const EntityBehavior& hero) {
        const auto found = accounts.find(hero.GetEntity());
        if (found != accounts.end()) return found->second;
        throw ArgumentError(fmt::format("entityBehavior {} not found maybe you forgot to call Init", hero.ToString()));
    }

    EntityMap<Account> _accounts;
};

}  // namespace game

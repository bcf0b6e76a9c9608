/*
 * Exposes a method that takes all of the health's current points through `DecrementHp`, naming no
 * attacker.
 */
#include "game/hero/debug_hero.h"

#include "engine/types/expose.h"

namespace game {

void DebugHero::Describe(Type<DebugHero>& type) {
    type.Name("Hero.Behaviour.DebugHero")
        .Sibling("_health", &DebugHero::_health)
        .Method("DebugKill", &DebugHero::DebugKill, ExposeMethodAttribute{});
}

}  // namespace game

#pragma once

#include "game/layer.h"
#include "gameplay/entities/health.h"

namespace game {

/// A way to kill a hero while testing.
class DebugHero : public Component {
public:
    static void Describe(Type<DebugHero>& type);

    void DebugKill() { _health->DecrementHp(_health->CurrentHp(), nullptr, {}); }

private:
    Ref<Health> _health;
};

}  // namespace game

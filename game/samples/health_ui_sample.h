#pragma once

#include "engine/ui/button.h"
#include "game/layer.h"
#include "gameplay/entities/health.h"

namespace game {

/// A sample: three buttons that hurt, heal and revive one `Health`.
class HealthUISample : public Component {
public:
    static void Describe(Type<HealthUISample>& type);

protected:
    void OnCreated() override;

private:
    void Damage() { _health->DecrementHp(hpDecrement, nullptr, {}); }
    void Heal() { _health->Heal(hpHeal); }

    int hpDecrement = 10;
    int hpHeal = 10;
    Ref<Button> _damageButton;
    Ref<Button> _healButton;
    Ref<Button> _initButton;
    Ref<Health> _health;
};

}  // namespace game

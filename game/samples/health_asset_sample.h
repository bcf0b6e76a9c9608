#pragma once

#include "game/layer.h"
#include "gameplay/entities/health.h"

namespace game {

/// A sample: grows when its entity comes to life, and shrinks away when it dies.
class HealthAssetSample : public EntityBehavior {
public:
    static constexpr float TWEEN_TIME = 0.1f;

    static void Describe(Type<HealthAssetSample>& type);

protected:
    void OnCreated() override;

private:
    void OnHealthInitialized();
    void OnDeath();

    Ref<InitEvent> _initEvent;
    Ref<DeathEvent> _deathEvent;
};

}  // namespace game

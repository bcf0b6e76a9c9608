#pragma once

#include <optional>
#include "engine/physics/rigidbody.h"
#include "game/units/pushbacker.h"
#include "gameplay/entities/health.h"

namespace game {

class CharacterMover;

struct HitPushbackData : DataAsset {
    static void Describe(Type<HitPushbackData>& type);

    PushbackerData pushbackerData;
};

/// Knocks a hero away from whoever hit it, and keeps physics from leaving it adrift.
class HitPushbackController : public EntityBehavior {
public:
    static void Describe(Type<HitPushbackController>& type);

protected:
    void OnCreated() override;

private:
    void FixedUpdate() override;
    void OnHpUpdated(Ref<EntityBehavior> attacker, int delta);

    Ref<HitPushbackData> _hitPushbackData;
    Ref<HpUpdateEvent> _hpUpdateEvent;
    Ref<Health> _health;
    Ref<Rigidbody> _rigidbody;
    /// Stops a knock-back at the walls.
    Ref<CharacterMover> _characterMover;

    std::optional<Pushbacker> _pushbacker;
};

}  // namespace game

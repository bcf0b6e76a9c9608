/*
 * A hit starts a knock-back in the pushbacker, and FixedUpdate then carries it forward step by
 * step. Where the hero has a mover, each step is corrected through it before the next one begins.
 */
#include "game/hero/hit_pushback_controller.h"

#include "engine/system/time.h"
#include "game/hero/character_mover.h"

namespace game {

void HitPushbackData::Describe(Type<HitPushbackData>& type) {
    type.Name("Hero.Data.HitPushbackData").Field("pushbackerData", &HitPushbackData::pushbackerData);
}

void HitPushbackController::Describe(Type<HitPushbackController>& type) {
    type.Name("Hero.Behaviour.HitPushbackController")
        .Base<EntityBehavior>()
        .Field("_hitPushbackData", &HitPushbackController::_hitPushbackData)
        .Inject("_hpUpdateEvent", &HitPushbackController::_hpUpdateEvent)
        .Sibling("_health", &HitPushbackController::_health)
        .Sibling("_rigidbody", &HitPushbackController::_rigidbody)
        .Sibling("_characterMover", &HitPushbackController::_characterMover);
}

void HitPushbackController::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_hitPushbackData, "_hitPushbackData");
    // Built here because it needs the data and the transform. It must exist before the first hit
    // or fixed step, as both use it unchecked.
    _pushbacker.emplace(_hitPushbackData->pushbackerData, Ref(GetTransform()));
    Listen(_hpUpdateEvent, &HitPushbackController::OnHpUpdated);
}

void HitPushbackController::OnHpUpdated(Ref<EntityBehavior> attacker, int delta) {
    if (!attacker) return;  // heals have no attacker
    // The share of the starting health that was lost: a delta of -20 out of 100 gives 0.2. The
    // casts prevent an integer division, which would give 0.
    const float strength = std::abs(static_cast<float>(delta) / static_cast<float>(_health->StartHp()));
    _pushbacker->Pushback(strength, Normalized(GetTransform().Position() - attacker->GetTransform().Position()));
}

void HitPushbackController::FixedUpdate() {
    if (_pushbacker->IsPushbacking()) {
        // Taken before the update moves the point, since the mover needs both ends of the step. It
        // handles the flat part only, and the height of the knock-back is added back afterwards.
        const Vec3 from = Flat(_pushbacker->CurrentPos());
        _pushbacker->Update(Time::Delta());
        const Vec3 to = _pushbacker->CurrentPos();
        if (_characterMover) _pushbacker->SetCurrentPos(_characterMover->Travel(from, Flat(to) - from) + UP * to.y);
    }
    // Cleared in every fixed step, with or without a knock-back, so that speed gained from
    // collisions does not build up.
    _rigidbody->SetVelocity({});
}

}  // namespace game

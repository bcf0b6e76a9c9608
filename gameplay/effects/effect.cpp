/*
 * Gates and delays the triggering of a single effect, and passes calls on to whole lists of them.
 * Trigger checks the active flag and then reaches the subclass's DoTrigger, either at once or
 * through a sequence. EffectsList sends its calls through ForEach, and its codec hands reading,
 * writing and copying to the inner vector, so content holds a plain list with no wrapping object.
 */
#include "gameplay/effects/effect.h"

#include "core/toolkit/sequence.h"

namespace gameplay {

namespace {

template <class Action>
void ForEach(const EffectsList& list, Action action) {
    // The action runs while the vector is being walked, so it must not add or remove entries in
    // the same list.
    for (const Ref<Effect>& effect : list.effects) {
        if (effect) action(*effect);
    }
}

}  // namespace

void Effect::Describe(Type<Effect>& type) {
    type.Name("Effects.Effect")
        .Field("_delay", &Effect::_delay, AtLeast{0, "a time cannot be negative"})
        .Field("_active", &Effect::_active)
        .Method("Trigger", &Effect::Trigger)
        .Method("Stop", &Effect::Stop);
}

void Effect::Trigger() {
    // The flag is read when the trigger arrives, not when the delay ends: switching the effect off
    // during a delay does not hold back DoTrigger.
    if (!_active) return;
    if (_delay > 0) {
        Sequence::Create().AddDelay(_delay).AddAction({this, &Effect::DoTrigger}).Run();
    } else {
        DoTrigger();
    }
}

void EffectsList::Trigger() const {
    ForEach(*this, [](Effect& effect) { effect.Trigger(); });
}

void EffectsList::Stop() const {
    ForEach(*this, [](Effect& effect) { effect.Stop(); });
}

void EffectsList::SetPosition(const Vec3& position) const {
    ForEach(*this, [&](Effect& effect) { effect.SetPosition(position); });
}

void EffectsList::SetRotation(const Quat& rotation) const {
    ForEach(*this, [&](Effect& effect) { effect.SetRotation(rotation); });
}

}  // namespace gameplay

namespace engine {

using gameplay::EffectsList;

void ValueCodec<EffectsList>::Read(EffectsList& list, const JsonValue& json, ValueReader& reader) {
    ValueCodec<decltype(list.effects)>::Read(list.effects, json, reader);
}

JsonValue ValueCodec<EffectsList>::Write(const EffectsList& list) { return ToJson(list.effects); }

void ValueCodec<EffectsList>::Copy(EffectsList& to, const EffectsList& from, const CopyMap& map) {
    CopyValue(to.effects, from.effects, map);
}

}  // namespace engine

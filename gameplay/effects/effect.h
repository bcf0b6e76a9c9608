#pragma once

#include <vector>

#include "engine/scene/transform.h"
#include "gameplay/layer.h"

namespace gameplay {

/// A reaction that game code triggers without knowing what it is: a bump, a flash, a puff of smoke.
class Effect : public Component {
public:
    static void Describe(Type<Effect>& type);

    /// A delayed trigger cannot be called back.
    void Trigger();
    virtual void Stop() {}
    virtual void SetPosition(const Vec3& /*position*/) {}
    virtual void SetRotation(const Quat& rotation) { GetTransform().SetRotation(rotation); }

    bool Active() const { return _active; }
    void SetActive(bool active) { _active = active; }

protected:
    virtual void DoTrigger() = 0;

private:
    /// In scaled seconds.
    float _delay = 0;
    /// When false, triggers are ignored.
    bool _active = true;
};

/// Effects that play together; empty places are skipped. In content: a list of references.
struct EffectsList {
    void Trigger() const;
    void Stop() const;
    void SetPosition(const Vec3& position) const;
    void SetRotation(const Quat& rotation) const;

    /// The first whose class is exactly `T`.
    template <class T>
    Ref<T> GetEffect() const {
        for (const Ref<Effect>& effect : effects) {
            if (effect && &effect->GetType() == &TypeOf<T>()) return effect.As<T>();
        }
        return {};
    }

    std::vector<Ref<Effect>> effects;
};

}  // namespace gameplay

template <>
struct engine::ValueCodec<gameplay::EffectsList> {
    static std::string Name() { return "Effects.EffectsList"; }
    static void Read(gameplay::EffectsList& list, const JsonValue& json, ValueReader& reader);
    static JsonValue Write(const gameplay::EffectsList& list);
    static void Copy(gameplay::EffectsList& to, const gameplay::EffectsList& from, const CopyMap& map);
};

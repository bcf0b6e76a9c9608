#pragma once

#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "gameplay/entities/health.h"

namespace gameplay {

/// One damage number that floats away and fades.
class HitEffectUI : public Component {
public:
    /// Of each fade.
    static constexpr float TWEEN_TIME = 0.1f;

    static void Describe(Type<HitEffectUI>& type);

    /// `side` is -1 or 1: the way it drifts across the screen. `offset` moves its start, in world units.
    void Init(int damage, const Color& color, float side, const Vec3& offset);
    /// Seconds since it was last shown; of no meaning while it waits.
    float Age() const;

    Event<Ref<HitEffectUI>> effectCompletedEvent;

protected:
    void OnCreated() override;

private:
    void Update() override;

    /// Height in the world over the share of `_tweenTime` that has passed.
    Curve _heightCurve;
    /// How far it can drift sideways in `_tweenTime`.
    float _distance = 2;
    float _tweenTime = 2;
    /// Until it is free for the next hit.
    float _respawnTime = 2;
    Ref<Text> _text;
    Ref<CanvasGroup> _canvasGroup;

    Vec3 _initialDirection;
    Vec3 _initialPosition;
    double _startTime = 0;
    bool _initialized = false;
    bool _fadingOut = false;
};

/// Shows each hit on its entity as a number, as long as one of its few is free.
class HitEffectsUI : public EntityBehavior {
public:
    static void Describe(Type<HitEffectsUI>& type);

protected:
    void OnCreated() override;

private:
    void OnHpUpdated(Ref<EntityBehavior> from, int delta);
    void OnEffectCompleted(Ref<HitEffectUI> effect);

    Color _textColor;
    /// In world units: how much higher a number starts than one that is still rising, and how far to its side, so
    /// that hits in quick succession read as separate numbers and not as one long one. Two steps up at most, which
    /// keeps them under a hero's name.
    float _stackStep = 0.35f;
    float _sideStep = 0.5f;
    /// Seconds during which a number still stands in the way of the next.
    float _stackTime = 0.35f;
    std::vector<Ref<HitEffectUI>> _hitEffects;
    Ref<HpUpdateEvent> _hpUpdateEvent;

    /// The next to be used comes first.
    std::vector<Ref<HitEffectUI>> _availableEffects;
    /// Numbers drift to either side in turn, away from each other.
    float _nextSide = 1;
};

}  // namespace gameplay

#pragma once

#include <optional>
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
    /// Where it will stand in the world `ahead` seconds from now, if it can still be read by then.
    std::optional<Vec3> PositionAhead(float ahead) const;
    /// Where one that starts now at `start` and drifts the least it can to `side` will stand then.
    Vec3 PathFrom(const Vec3& start, float side, float ahead) const;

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
    /// Where, from where the numbers rise, the next one is least in the way of those still showing.
    Vec2 FreePlace(const Ref<HitEffectUI>& next) const;

    Color _textColor;
    /// In world units from where the numbers rise: the places a new number may start at, the first on the side it is
    /// to drift to. It takes the one least in the way of the numbers still rising, over the time they rise together.
    /// The middle rows keep them under a hero's name; the outer places are wider than the name's bar.
    std::vector<Vec2> _places{{0.65f, 0}, {-0.65f, 0}, {0.65f, 0.95f}, {-0.65f, 0.95f}, {1.6f, 0.45f}, {-1.6f, 0.45f}};
    /// In world units: the room a number of two digits takes, which another must not enter.
    Vec2 _numberSize{1.2f, 0.8f};
    std::vector<Ref<HitEffectUI>> _hitEffects;
    Ref<HpUpdateEvent> _hpUpdateEvent;

    /// The next to be used comes first.
    std::vector<Ref<HitEffectUI>> _availableEffects;
    /// Its own scale as it was made.
    float _restScale = 1;
    /// Numbers drift to either side in turn, away from each other.
    float _nextSide = 1;
};

}  // namespace gameplay

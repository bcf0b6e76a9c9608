#include "gameplay/entities/hit_effects_ui.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/random.h"
#include "engine/system/time.h"
#include "gameplay/effects/tween_helper.h"

namespace gameplay {

void HitEffectUI::Describe(Type<HitEffectUI>& type) {
    type.Name("TarvexHealth.UI.HitEffectUI")
        .Field("_heightCurve", &HitEffectUI::_heightCurve)
        .Field("_distance", &HitEffectUI::_distance)
        .Field("_tweenTime", &HitEffectUI::_tweenTime)
        .Field("_respawnTime", &HitEffectUI::_respawnTime)
        .Field("_text", &HitEffectUI::_text)
        .Sibling("_canvasGroup", &HitEffectUI::_canvasGroup);
}

void HitEffectUI::OnCreated() {
    Require(_text, "_text");
    _canvasGroup->SetAlpha(0);
}

void HitEffectUI::Init(int damage, const Color& color, float side, const Vec3& offset) {
    GetSceneObject().SetActive(true);
    _text->SetText(std::to_string(damage));
    _text->SetColor(color);
    _initialized = true;
    _fadingOut = false;
    _startTime = Time::Now();
    _canvasGroup->SetAlpha(0);
    FadeTo(*_canvasGroup, 1, TWEEN_TIME);
    // Drawn as a whole direction, as it always was, so that the numbers leave the match's random sequence alone.
    const float drift = std::abs(Normalized(Random().InsideUnitCircle()).x);
    _initialDirection = Vec3(side * std::max(drift, 0.4f), 0, 0);
    GetTransform().SetPosition(GetTransform().Position() + offset);
    _initialPosition = GetTransform().Position();
}

float HitEffectUI::Age() const { return static_cast<float>(Time::Now() - _startTime); }

void HitEffectUI::Update() {
    if (!_initialized) return;
    const float age = Age();
    Vec3 position = GetTransform().Position();
    position.x += _initialDirection.x * _distance * Time::Delta() / _tweenTime;
    position.y = _initialPosition.y + _heightCurve.Evaluate(age / _tweenTime);
    GetTransform().SetPosition(position);

    if (age >= _tweenTime - TWEEN_TIME && !std::exchange(_fadingOut, true)) FadeTo(*_canvasGroup, 0, TWEEN_TIME);
    if (age < _respawnTime) return;
    effectCompletedEvent.Invoke(this);
    GetSceneObject().SetActive(false);
}

void HitEffectsUI::Describe(Type<HitEffectsUI>& type) {
    type.Name("TarvexHealth.UI.HitEffectsUI")
        .Base<EntityBehavior>()
        .Field("_textColor", &HitEffectsUI::_textColor)
        .Field("_stackStep", &HitEffectsUI::_stackStep)
        .Field("_sideStep", &HitEffectsUI::_sideStep)
        .Field("_stackTime", &HitEffectsUI::_stackTime)
        .Field("_hitEffects", &HitEffectsUI::_hitEffects)
        .Inject("_hpUpdateEvent", &HitEffectsUI::_hpUpdateEvent);
}

void HitEffectsUI::OnCreated() {
    EntityBehavior::OnCreated();
    if (_hitEffects.empty()) ThrowMissing("hitEffects children");
    Listen(_hpUpdateEvent, &HitEffectsUI::OnHpUpdated);
    _availableEffects = _hitEffects;
}

void HitEffectsUI::OnHpUpdated(Ref<EntityBehavior>, int delta) {
    if (delta > 0 || _availableEffects.empty()) return;
    int rising = 0;
    for (const Ref<HitEffectUI>& shown : _hitEffects)
        if (std::ranges::find(_availableEffects, shown) == _availableEffects.end() && shown->Age() < _stackTime)
            ++rising;
    const Ref<HitEffectUI> effect = _availableEffects.front();
    _availableEffects.erase(_availableEffects.begin());
    effect->effectCompletedEvent.AddListener({this, &HitEffectsUI::OnEffectCompleted});
    effect->GetTransform().SetLocalScale(Vec3(1));
    effect->GetTransform().SetLocalRotation({});
    effect->GetTransform().SetLocalPosition({});
    const float side = std::exchange(_nextSide, -_nextSide);
    effect->Init(-delta, _textColor, side, {side * _sideStep, _stackStep * static_cast<float>(std::min(rising, 2)), 0});
}

void HitEffectsUI::OnEffectCompleted(Ref<HitEffectUI> effect) {
    effect->effectCompletedEvent.RemoveListener({this, &HitEffectsUI::OnEffectCompleted});
    _availableEffects.push_back(effect);
}

}  // namespace gameplay

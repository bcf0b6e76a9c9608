/*
 * Floats damage numbers over an entity, using a fixed set of labels again and again. A hit takes a
 * free label, looks for the starting place where its path least crosses those of the numbers in
 * the air, and starts it there. From then on the label moves itself, fades, and reports its end,
 * which frees it for another hit. The movement and the forecasts share one path: a steady drift
 * sideways, with the height read from a curve.
 */
#include "gameplay/entities/hit_effects_ui.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/math/random.h"
#include "engine/system/time.h"
#include "gameplay/effects/tween_helper.h"

namespace gameplay {
namespace {

/// Of the drift's full speed, so that every number leaves the others' way.
constexpr float LEAST_DRIFT = 0.4f;
/// Seconds between the looks ahead at where the numbers will be.
constexpr float LOOK_STEP = 0.1f;

}  // namespace

void HitEffectUI::Describe(Type<HitEffectUI>& type) {
    type.Name("TarvexHealth.UI.HitEffectUI")
        .Field("_heightCurve", &HitEffectUI::_heightCurve)
        .Field("_distance", &HitEffectUI::_distance, AtLeast{0, "a reach cannot be negative"})
        .Field("_tweenTime", &HitEffectUI::_tweenTime, AtLeast{0, "a time cannot be negative"})
        .Field("_respawnTime", &HitEffectUI::_respawnTime, AtLeast{0, "a time cannot be negative"})
        .Field("_text", &HitEffectUI::_text)
        .Sibling("_canvasGroup", &HitEffectUI::_canvasGroup);
}

void HitEffectUI::OnCreated() {
    Require(_text, "_text");
    _canvasGroup->SetAlpha(0);
}

// Starts the label from where its transform is now, moved by the offset. The caller resets the
// local pose beforehand, or the offsets would add up from one use to the next.
void HitEffectUI::Init(int damage, const Color& color, float side, const Vec3& offset) {
    GetSceneObject().SetActive(true);
    _text->SetText(std::to_string(damage));
    _text->SetColor(color);
    _initialized = true;
    // Reset for each use, since Update starts the fade out once and then leaves this set.
    _fadingOut = false;
    _startTime = Time::Now();
    _canvasGroup->SetAlpha(0);
    FadeTo(*_canvasGroup, 1, TWEEN_TIME);
    // Drawn as a whole direction, as it always was, so that the numbers leave the match's random sequence alone.
    const float drift = std::abs(Normalized(Random().InsideUnitCircle()).x);
    // Side gives the direction and the draw gives the speed, from 0.4 to 1: a draw of 0.25 is
    // raised to 0.4, and one of 0.8 stays.
    _initialDirection = Vec3(side * std::max(drift, LEAST_DRIFT), 0, 0);
    GetTransform().SetPosition(GetTransform().Position() + offset);
    // Read after the offset is applied, because Update measures the height from here.
    _initialPosition = GetTransform().Position();
}

float HitEffectUI::Age() const { return static_cast<float>(Time::Now() - _startTime); }

// Where this number will be in that many seconds, or nothing if it is idle or will be fading out
// by then, as a fading number does not count as being in the way. The x goes on from the present
// position, because Update adds to it step by step, while the y is worked out afresh from the
// start.
std::optional<Vec3> HitEffectUI::PositionAhead(float ahead) const {
    const float age = Age() + ahead;
    if (!_initialized || !GetSceneObject().IsActiveSelf() || age >= _tweenTime - TWEEN_TIME) return std::nullopt;
    Vec3 position = GetTransform().Position();
    position.x += _initialDirection.x * _distance * ahead / _tweenTime;
    position.y = _initialPosition.y + _heightCurve.Evaluate(age / _tweenTime);
    return position;
}

// Forecasts a number that has not started. Its drift is not drawn yet, so the slowest one is
// assumed. With a distance of 50 and a time of 1 s, 0.1 s ahead is 2 units to the side.
Vec3 HitEffectUI::PathFrom(const Vec3& start, float side, float ahead) const {
    return start +
           Vec3(side * LEAST_DRIFT * _distance * ahead / _tweenTime, _heightCurve.Evaluate(ahead / _tweenTime), 0);
}

void HitEffectUI::Update() {
    if (!_initialized) return;
    const float age = Age();
    Vec3 position = GetTransform().Position();
    position.x += _initialDirection.x * _distance * Time::Delta() / _tweenTime;
    position.y = _initialPosition.y + _heightCurve.Evaluate(age / _tweenTime);
    GetTransform().SetPosition(position);

    // The condition stays true in later frames, and the exchange lets the fade start just once. It
    // starts TWEEN_TIME early so that it is over at about _tweenTime.
    if (age >= _tweenTime - TWEEN_TIME && !std::exchange(_fadingOut, true)) FadeTo(*_canvasGroup, 0, TWEEN_TIME);
    if (age < _respawnTime) return;
    // The label is switched off right after this call, so a listener must not start it again from
    // here.
    effectCompletedEvent.Invoke(this);
    GetSceneObject().SetActive(false);
}

void HitEffectsUI::Describe(Type<HitEffectsUI>& type) {
    type.Name("TarvexHealth.UI.HitEffectsUI")
        .Base<EntityBehavior>()
        .Field("_textColor", &HitEffectsUI::_textColor)
        .Field("_places", &HitEffectsUI::_places)
        .Field("_numberSize", &HitEffectsUI::_numberSize)
        .Field("_hitEffects", &HitEffectsUI::_hitEffects)
        .Inject("_hpUpdateEvent", &HitEffectsUI::_hpUpdateEvent);
}

void HitEffectsUI::OnCreated() {
    EntityBehavior::OnCreated();
    if (_hitEffects.empty()) ThrowMissing("hitEffects children");
    Listen(_hpUpdateEvent, &HitEffectsUI::OnHpUpdated);
    // _hitEffects keeps the whole set and this list the free ones. FreePlace takes the difference
    // as the numbers in the air.
    _availableEffects = _hitEffects;
    // The yardstick by which FreePlace tells how much the label has been grown since.
    _restScale = GetTransform().LocalScale().y;
}

void HitEffectsUI::OnHpUpdated(Ref<EntityBehavior>, int delta) {
    // Heals have a positive delta. When no label is free, the hit gets no number, and those in the
    // air are left to finish.
    if (delta > 0 || _availableEffects.empty()) return;
    const Ref<HitEffectUI> effect = _availableEffects.front();
    _availableEffects.erase(_availableEffects.begin());
    // Added for each use and taken off at its end; a listener left behind would put the label in
    // the free list twice.
    effect->effectCompletedEvent.AddListener({this, &HitEffectsUI::OnEffectCompleted});
    // The pose is reset before FreePlace, which reads the label's position as the origin of its
    // paths.
    effect->GetTransform().SetLocalScale(Vec3(1));
    effect->GetTransform().SetLocalRotation({});
    effect->GetTransform().SetLocalPosition({});
    const Vec2 place = FreePlace(effect);
    effect->Init(-delta, _textColor, place.x < 0 ? -1.0f : 1.0f, {place, 0});
    // The next hit looks on the other side first, so numbers tend to alternate.
    _nextSide = place.x < 0 ? 1.0f : -1.0f;
}

// Tries the places in their order, mirrored by _nextSide, and returns the one least in the way. On
// a tie the earlier place stays, and a place with nothing in its way ends the search. Without
// places the number starts at the origin.
Vec2 HitEffectsUI::FreePlace(const Ref<HitEffectUI>& next) const {
    if (_places.empty()) return {};
    const Vec3 origin = next->GetTransform().Position();
    std::vector<Ref<HitEffectUI>> rising;
    // The next label has left the free list already, so it is excluded by name, or it would count
    // as being in its own way.
    for (const Ref<HitEffectUI>& shown : _hitEffects)
        if (std::ranges::find(_availableEffects, shown) == _availableEffects.end() && shown != next)
            rising.push_back(shown);

    // Two numbers are in each other's way by the product of how far their boxes cross on each axis, summed over the
    // looks ahead: a number that starts low rises faster than one near its top, and can run into it.
    // A label grown for a short screen takes more room, in proportion.
    const float grown = _restScale > 0 ? GetTransform().LocalScale().y / _restScale : 1;
    const Vec2 size = _numberSize * grown;
    Vec2 best{};
    float leastInTheWay = std::numeric_limits<float>::max();
    for (const Vec2& each : _places) {
        // With _nextSide at -1 and a growth of 1.5, the place (20, 10) becomes (-30, 15).
        const Vec2 place = Vec2(each.x * _nextSide, each.y) * grown;
        const float side = place.x < 0 ? -1.0f : 1.0f;
        float inTheWay = 0;
        for (float ahead = 0; ahead < 0.6f; ahead += LOOK_STEP) {
            const Vec2 at(next->PathFrom(origin + Vec3(place, 0), side, ahead));
            for (const Ref<HitEffectUI>& other : rising) {
                const std::optional<Vec3> there = other->PositionAhead(ahead);
                if (!there) continue;
                // Boxes of one size cross by that size less the distance between their centres: at
                // size (40, 20), centres 10 and 5 apart cross by 30 and 15, which adds 450.
                // Without the floor at 0, two negative crossings would multiply into a positive
                // one.
                const Vec2 crossing = glm::max(size - glm::abs(at - Vec2(*there)), Vec2(0));
                inTheWay += crossing.x * crossing.y;
            }
        }
        if (inTheWay >= leastInTheWay) continue;
        leastInTheWay = inTheWay;
        best = place;
        if (inTheWay == 0) break;
    }
    return best;
}

// The label goes to the back while hits take from the front, so the labels are used in turn.
void HitEffectsUI::OnEffectCompleted(Ref<HitEffectUI> effect) {
    effect->effectCompletedEvent.RemoveListener({this, &HitEffectsUI::OnEffectCompleted});
    _availableEffects.push_back(effect);
}

}  // namespace gameplay

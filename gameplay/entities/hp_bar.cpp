/*
 * Three events of the entity drive the bar: the init event hands over the `Health` and fades the
 * bar in, each hit point change refreshes bar and number, and death fades it out. `_health` stays
 * empty until the first of these.
 */
#include "gameplay/entities/hp_bar.h"

#include "gameplay/effects/tween_helper.h"
#include "gameplay/widgets/tweened_progress_bar.h"

namespace gameplay {

void HpBar::Describe(Type<HpBar>& type) {
    type.Name("TarvexHealth.UI.HpBar")
        .Base<EntityBehavior>()
        .Field("_progressBar", &HpBar::_progressBar)
        .Field("_hpText", &HpBar::_hpText)
        .Sibling("_canvasGroup", &HpBar::_canvasGroup)
        .Inject("_initEvent", &HpBar::_initEvent)
        .Inject("_hpUpdateEvent", &HpBar::_hpUpdateEvent)
        .Inject("_deathEvent", &HpBar::_deathEvent);
}

void HpBar::OnCreated() {
    EntityBehavior::OnCreated();
    Listen(_initEvent, &HpBar::OnInit);
    Listen(_hpUpdateEvent, &HpBar::OnHpUpdated);
    Listen(_deathEvent, &HpBar::OnDeath);
}

void HpBar::OnInit(Ref<Health> health) {
    _health = health;
    FadeTo(*_canvasGroup, 1, 0.1f);
    ShowNumber();
    _progressBar->ForceProgress(_health->HpCoef());
}

void HpBar::OnHpUpdated() {
    // An update may come before `OnInit` has stored the health; there is nothing to read then.
    if (!_health) return;
    ShowNumber();
    _progressBar->SetProgress(_health->HpCoef());
    if (_hpText) TweenExtensions::BumpTween(_hpText->GetTransform(), 1, 1.2f);
}

void HpBar::OnDeath() {
    // Shows the last hit points before the bar waits 0.2 s and fades over another 0.2 s.
    OnHpUpdated();
    FadeTo(*_canvasGroup, 0, 0.2f).Delay(0.2f);
}

void HpBar::ShowNumber() {
    if (_hpText) _hpText->SetText(std::to_string(_health->CurrentHp()));
}

}  // namespace gameplay

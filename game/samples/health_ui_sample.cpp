/*
 * Wires three buttons to one `Health`. Damage and healing pass through this component, which adds
 * the configured amounts, while the third button calls the `Health` directly. The references are
 * required first, because the listeners are added without further checks.
 */
#include "game/samples/health_ui_sample.h"

namespace game {

void HealthUISample::Describe(Type<HealthUISample>& type) {
    type.Name("TarvexHealth.Sample.HealthUISample")
        .Field("hpDecrement", &HealthUISample::hpDecrement)
        .Field("hpHeal", &HealthUISample::hpHeal)
        .Field("_damageButton", &HealthUISample::_damageButton)
        .Field("_healButton", &HealthUISample::_healButton)
        .Field("_initButton", &HealthUISample::_initButton)
        .Field("_health", &HealthUISample::_health);
}

void HealthUISample::OnCreated() {
    Require(_damageButton, "_damageButton");
    Require(_healButton, "_healButton");
    Require(_initButton, "_initButton");
    Require(_health, "_health");
    _damageButton->onClick.AddListener({this, &HealthUISample::Damage});
    _healButton->onClick.AddListener({this, &HealthUISample::Heal});
    // Bound to the object that `_health` holds now, whereas the other two listeners read the field
    // at each click.
    _initButton->onClick.AddListener({_health, &Health::Init});
}

}  // namespace game

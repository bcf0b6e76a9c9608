/*
 * Keeps an on/off value and a linked graphic in step; clicks and direct calls both go through
 * SetIsOn.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Name("Toggle")
        .Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("checkMark", &Toggle::checkMark)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetIsOn(bool value, Raise raise) {
    if (value == isOn) return;
    isOn = value;
    // The graphic is updated before the event, so listeners find both value and graphic already
    // changed.
    Show();
    if (raise == Raise::YES) onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) SetIsOn(!isOn);
}

void Toggle::Show() {
    if (checkMark) checkMark->SetEnabled(isOn);
}

}  // namespace engine

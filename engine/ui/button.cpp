/*
 * Passes a click on to the listeners of `onClick`, provided the button accepts input when it
 * arrives.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Describe(Type<Button>& type) { type.Name("Button").Base<Selectable>().Field("onClick", &Button::onClick); }

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) onClick.Invoke();
}

}  // namespace engine

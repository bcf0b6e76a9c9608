/*
 * Shows a bool value on a toggle, passing edits and read-only locking to the base class.
 */
#include "devtools/widgets/bool_serialization.h"

#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"

namespace devtools {

void BoolSerialization::Describe(Type<BoolSerialization>& type) {
    type.Name("Tarvex.InGame.Editor.BoolSerialization")
        .Base<TypeSerialization>()
        .Field("toggle", &BoolSerialization::toggle)
        .Method("OnInputChanged", &BoolSerialization::OnInputChanged);
}

void BoolSerialization::DisplayValue(const std::any& value) {
    const bool* on = std::any_cast<bool>(&value);
    if (!on) {
        WarnCannotCast(value, "bool");
        return;
    }
    // Set without raising the change event, so that showing a value is not taken for a user's
    // edit.
    if (toggle) toggle->SetIsOn(*on, Raise::NO);
}

void BoolSerialization::SetReadOnly(bool readOnly) { Lock(toggle, toggle ? toggle->CheckMark() : nullptr, readOnly); }

}  // namespace devtools

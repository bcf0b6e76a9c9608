/*
 * Shows the row's own text for the value, or `TextOf` while no row is set, in an input that stays
 * locked.
 */
#include "devtools/widgets/unknown_serialization.h"

#include "devtools/editor/in_game_editor_cell.h"
#include "engine/ui/input_field.h"

namespace devtools {

void UnknownSerialization::Describe(Type<UnknownSerialization>& type) {
    type.Name("Tarvex.InGame.Editor.UnknownSerialization").Base<StringSerialization>();
}

void UnknownSerialization::DisplayValue(const std::any& value) {
    ShowText(inputField, cell ? cell->ValueText() : TextOf(value));
}

void UnknownSerialization::SetReadOnly(bool) {
    // The argument is ignored, so false does not unlock the input.
    if (inputField) inputField->SetInteractable(false);
}

}  // namespace devtools

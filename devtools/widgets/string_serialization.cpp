#include "devtools/widgets/string_serialization.h"

#include "devtools/editor/in_game_editor_cell.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace devtools {

void StringSerialization::Describe(Type<StringSerialization>& type) {
    type.Name("Tarvex.InGame.Editor.StringSerialization")
        .Base<TypeSerialization>()
        .Field("inputField", &StringSerialization::inputField)
        .Method("OnInputChanged", &StringSerialization::OnInputChanged);
}

void StringSerialization::DisplayValue(const std::any& value) {
    const std::string text = TextOf(value);
    if (inputField && inputField->GetText() != text) inputField->SetText(text, Raise::NO);
}

void StringSerialization::SetReadOnly(bool readOnly) {
    if (!inputField) return;
    inputField->SetInteractable(!readOnly);
    if (!readOnly) return;
    if (inputField->TargetGraphic()) inputField->TargetGraphic()->SetColor(readOnlyBgColor);
    if (inputField->TextComponent()) inputField->TextComponent()->SetColor(readOnlyTextcolor);
}

void UnknownSerialization::Describe(Type<UnknownSerialization>& type) {
    type.Name("Tarvex.InGame.Editor.UnknownSerialization").Base<StringSerialization>();
}

void UnknownSerialization::DisplayValue(const std::any& value) {
    const std::string text = cell ? cell->ValueText() : TextOf(value);
    if (inputField && inputField->GetText() != text) inputField->SetText(text, Raise::NO);
}

void UnknownSerialization::SetReadOnly(bool) {
    if (inputField) inputField->SetInteractable(false);
}

}  // namespace devtools

/*
 * Shows a text member in an input field and writes back each change, an empty text included.
 * TextOf turns the held value into text, so DisplayValue makes no cast itself.
 */
#include "devtools/widgets/string_serialization.h"

#include "engine/ui/input_field.h"

namespace devtools {

void StringSerialization::Describe(Type<StringSerialization>& type) {
    type.Name("Tarvex.InGame.Editor.StringSerialization")
        .Base<TypeSerialization>()
        .Field("inputField", &StringSerialization::inputField)
        .Method("OnInputChanged", &StringSerialization::OnInputChanged);
}

void StringSerialization::DisplayValue(const std::any& value) { ShowText(inputField, TextOf(value)); }

void StringSerialization::SetReadOnly(bool readOnly) { LockInput(inputField, readOnly); }

}  // namespace devtools

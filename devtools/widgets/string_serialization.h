#pragma once

#include <string>

#include "devtools/widgets/type_serialization.h"

namespace engine {
class InputField;
}

namespace devtools {

/// A text input for a text member; every change is written.
class StringSerialization : public TypeSerialization {
public:
    static void Describe(Type<StringSerialization>& type);

    void DisplayValue(const std::any& value) override;
    void SetReadOnly(bool readOnly) override;
    void OnInputChanged(const std::string& text) { ChangeValue(text); }

    Ref<InputField> inputField;
};

}  // namespace devtools

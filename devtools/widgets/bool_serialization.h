/*
 * Declares the bool editor widget: values come in through `DisplayValue`, and the toggle's changes
 * leave through `OnInputChanged`, which passes them to `ChangeValue`.
 */
#pragma once

#include "devtools/widgets/type_serialization.h"

namespace engine {
class Toggle;
}

namespace devtools {

/// A toggle for a bool member.
class BoolSerialization : public TypeSerialization {
public:
    static void Describe(Type<BoolSerialization>& type);

    void DisplayValue(const std::any& value) override;
    void SetReadOnly(bool readOnly) override;
    void OnInputChanged(bool on) { ChangeValue(on); }

    Ref<Toggle> toggle;
};

}  // namespace devtools

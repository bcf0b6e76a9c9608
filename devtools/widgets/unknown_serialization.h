#pragma once

#include "devtools/widgets/string_serialization.h"

namespace devtools {

/// Shows the text of a value of any type that has no widget of its own. It never writes.
class UnknownSerialization final : public StringSerialization {
public:
    static void Describe(Type<UnknownSerialization>& type);

    void DisplayValue(const std::any& value) override;
    void SetReadOnly(bool readOnly) override;
    void ChangeValue(const std::any&) override {}
};

}  // namespace devtools

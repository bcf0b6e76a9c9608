#pragma once

#include <string>
#include <vector>

#include "devtools/widgets/type_serialization.h"

namespace engine {
class Dropdown;
}

namespace devtools {

/// A dropdown for a member of any enumeration. The first value shown fixes its type and options for good.
class EnumSerialization : public TypeSerialization {
public:
    static void Describe(Type<EnumSerialization>& type);

    void DisplayValue(const std::any& value) override;
    void SetReadOnly(bool readOnly) override;
    void OnInputChanged(int index);

    Ref<Dropdown> dropdown;
    /// Unset until the first value is shown.
    const EnumInfo* type = nullptr;
    std::vector<std::string> names;
};

}  // namespace devtools

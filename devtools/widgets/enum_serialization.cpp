/*
 * Shows an enumeration value in a dropdown and writes the picked one back. DisplayValue has to
 * come first: it fixes type and fills names, and the dropdown's indices are positions in names.
 * OnInputChanged goes from index to name to value.
 */
#include "devtools/widgets/enum_serialization.h"

#include <algorithm>

#include "core/toolkit/text.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace devtools {

void EnumSerialization::Describe(Type<EnumSerialization>& type) {
    type.Name("Tarvex.InGame.Editor.EnumSerialization")
        .Base<TypeSerialization>()
        .Field("dropdown", &EnumSerialization::dropdown)
        .Method("OnInputChanged", &EnumSerialization::OnInputChanged);
}

void EnumSerialization::DisplayValue(const std::any& value) {
    const auto* enumerator = std::any_cast<EnumValue>(&value);
    if (!enumerator || !enumerator->type) {
        WarnCannotCast(value, "Enum");
        return;
    }
    if (!type) {
        type = enumerator->type;
        std::vector<EnumInfo::Enumerator> sorted = type->enumerators;
        // A stable sort keeps enumerators of equal value in declared order. With B = 2 declared
        // before A = 1, names becomes A, B, so index 0 stands for A and not for the first one
        // declared.
        std::ranges::stable_sort(sorted, {}, &EnumInfo::Enumerator::value);
        for (const auto& each : sorted) names.push_back(each.name);
        if (dropdown) dropdown->SetOptions(names);
    }
    const std::string text = enumerator->type->NameOf(enumerator->value);
    const auto found = std::ranges::find(names, text);
    // A value without a name of its own selects nothing, and the caption is left empty.
    const int index = found == names.end() ? -1 : static_cast<int>(found - names.begin());
    if (dropdown) dropdown->SetValue(index, Raise::NO);
}

void EnumSerialization::OnInputChanged(int index) {
    // Index -1, which DisplayValue sets for a value without a name, is refused here, so it can't
    // overwrite the member.
    if (!type || index < 0 || index >= static_cast<int>(names.size())) return;
    for (const auto& each : type->enumerators) {
        if (core::EqualsIgnoringCase(each.name, names[static_cast<std::size_t>(index)])) {
            ChangeValue(EnumValue{type, each.value});
            return;
        }
    }
}

void EnumSerialization::SetReadOnly(bool readOnly) {
    Lock(dropdown, dropdown ? dropdown->CaptionText() : nullptr, readOnly);
}

}  // namespace devtools

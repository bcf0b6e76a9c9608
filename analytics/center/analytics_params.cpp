/*
 * Builds the parameters of an event from any described record by walking its field list, so a new
 * record type needs a Describe and no code here. A field of a type that Unboxed does not know
 * makes the whole conversion throw.
 */
#include "analytics/center/analytics_params.h"

namespace analytics {
namespace {

// The pointer form of any_cast gives null unless the type matches exactly. Nothing is converted,
// so a double or an enum ends at the throw.
ParameterValue Unboxed(const std::any& boxed, const FieldInfo& field) {
    if (const auto* flag = std::any_cast<bool>(&boxed)) return *flag;
    if (const auto* whole = std::any_cast<int>(&boxed)) return *whole;
    if (const auto* number = std::any_cast<float>(&boxed)) return *number;
    if (const auto* text = std::any_cast<std::string>(&boxed)) return *text;
    // An empty optional becomes a null value, which HarmonizeKeys later removes.
    if (const auto* text = std::any_cast<std::optional<std::string>>(&boxed)) return TextOrNull(*text);
    throw ArgumentError("An event cannot carry the " + field.type->name() + " " + field.name);
}

}  // namespace

EventParameters ParametersOf(const TypeInfo& type, const void* record) {
    EventParameters parameters;
    for (const FieldInfo& field : type.fields) {
        parameters.Set(field.name, Unboxed(field.type->box(field.Address(const_cast<void*>(record))), field));
    }
    return parameters;
}

}  // namespace analytics

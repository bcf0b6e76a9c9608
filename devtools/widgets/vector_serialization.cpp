/*
 * Shows a vector as one input per component and turns an edit of one input into a write of the
 * whole vector. The input's handler passes its component index to `Edit`, `Edited` merges the
 * parsed number into the value read from the row, and `ChangeValue` sends the result back. Showing
 * runs the other way, from the boxed value to the inputs.
 */
#include "devtools/widgets/vector_serialization.h"

#include "core/toolkit/text.h"
#include "devtools/editor/in_game_editor_cell.h"
#include "engine/ui/input_field.h"

namespace devtools {
namespace {

/// The member's present value with one component replaced; none when the text is no number.
template <class V>
std::optional<V> Edited(const Ref<InGameEditorCell>& cell, int component, const std::string& text) {
    if (!cell) return std::nullopt;
    const std::optional<float> parsed = core::StringExtensions::ParseExactly<float>(text);
    // Text such as "abc" ends here, and the caller then writes nothing.
    if (!parsed) return std::nullopt;
    // The box needs a name of its own, because `held` points into it. With a member at (1, 2, 3),
    // component 1 and the text "5", the result is (1, 5, 3).
    const std::any current = cell->Value();
    const V* held = std::any_cast<V>(&current);
    // If the row's value is not a `V`, the other components start at 0: component 0 with "5" gives
    // (5, 0) for a `Vec2`.
    V value = held ? *held : V(0);
    value[component] = *parsed;
    return value;
}

}  // namespace

void Vector2Serialization::Describe(Type<Vector2Serialization>& type) {
    type.Name("Tarvex.InGame.Editor.Vector2Serialization")
        .Base<TypeSerialization>()
        .Field("inputFieldX", &Vector2Serialization::inputFieldX)
        .Field("inputFieldY", &Vector2Serialization::inputFieldY)
        .Method("OnInputXChanged", &Vector2Serialization::OnInputXChanged)
        .Method("OnInputYChanged", &Vector2Serialization::OnInputYChanged);
}

void Vector2Serialization::DisplayValue(const std::any& value) {
    const Vec2* vector = std::any_cast<Vec2>(&value);
    // On a mismatch the inputs keep the text they had.
    if (!vector) {
        WarnCannotCast(value, "Vector2");
        return;
    }
    ShowText(inputFieldX, core::ToText(vector->x));
    ShowText(inputFieldY, core::ToText(vector->y));
}

void Vector2Serialization::SetReadOnly(bool readOnly) {
    LockInput(inputFieldX, readOnly);
    LockInput(inputFieldY, readOnly);
}

void Vector2Serialization::Edit(int component, const std::string& text) {
    // An empty result means no row or no number, and the member stays untouched.
    if (const std::optional<Vec2> value = Edited<Vec2>(cell, component, text)) ChangeValue(*value);
}

void Vector3Serialization::Describe(Type<Vector3Serialization>& type) {
    type.Name("Tarvex.InGame.Editor.Vector3Serialization")
        .Base<TypeSerialization>()
        .Field("inputFieldX", &Vector3Serialization::inputFieldX)
        .Field("inputFieldY", &Vector3Serialization::inputFieldY)
        .Field("inputFieldZ", &Vector3Serialization::inputFieldZ)
        .Method("OnInputXChanged", &Vector3Serialization::OnInputXChanged)
        .Method("OnInputYChanged", &Vector3Serialization::OnInputYChanged)
        .Method("OnInputZChanged", &Vector3Serialization::OnInputZChanged);
}

void Vector3Serialization::DisplayValue(const std::any& value) {
    // The cast does not widen: a boxed `Vec2` is warned of here too and is not shown with a zero
    // z.
    const Vec3* vector = std::any_cast<Vec3>(&value);
    if (!vector) {
        WarnCannotCast(value, "Vector3");
        return;
    }
    ShowText(inputFieldX, core::ToText(vector->x));
    ShowText(inputFieldY, core::ToText(vector->y));
    ShowText(inputFieldZ, core::ToText(vector->z));
}

void Vector3Serialization::SetReadOnly(bool readOnly) {
    LockInput(inputFieldX, readOnly);
    LockInput(inputFieldY, readOnly);
    LockInput(inputFieldZ, readOnly);
}

void Vector3Serialization::Edit(int component, const std::string& text) {
    if (const std::optional<Vec3> value = Edited<Vec3>(cell, component, text)) ChangeValue(*value);
}

}  // namespace devtools

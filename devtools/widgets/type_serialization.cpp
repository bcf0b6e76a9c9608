/*
 * Gives the value widgets their shared plumbing: edits go out through the row in `cell`, and
 * refreshes come from asking that row to update what it shows. Activation starts up to two polling
 * routines, as the row's attribute asks, or tries again frame by frame while no row is set. The
 * remaining helpers print boxed values, fill inputs and lock controls.
 */
#include "devtools/widgets/type_serialization.h"

#include "core/toolkit/sequence.h"
#include "core/toolkit/text.h"
#include "devtools/editor/in_game_editor_cell.h"
#include "devtools/widgets/decimal.h"
#include "engine/system/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace devtools {

void TypeSerialization::Describe(Type<TypeSerialization>& type) {
    type.Name("Tarvex.InGame.Editor.TypeSerialization")
        .Field("readOnlyBgColor", &TypeSerialization::readOnlyBgColor)
        .Field("readOnlyTextcolor", &TypeSerialization::readOnlyTextcolor);
}

void TypeSerialization::ChangeValue(const std::any& value) {
    if (cell) cell->SetValue(value);
}

void TypeSerialization::OnActivated() {
    if (!cell) {
        // Each failed try queues just one more, and `RetryActivation` drops out if the widget has
        // been switched off meanwhile.
        core::Sequence::Create().AddFrameDelay(1).AddAction({this, &TypeSerialization::RetryActivation}).Run();
        return;
    }
    const ParentExposeAttribute* attribute = cell->ExposeAttribute();
    if (!attribute) return;
    // The two intervals are independent: with both set, both routines run side by side, and with
    // both at 0 neither starts.
    if (attribute->AutoUpdateFrames >= 1) StartRoutine(AutoUpdateFrames(attribute->AutoUpdateFrames));
    if (attribute->AutoUpdateRealTime > 0) StartRoutine(AutoUpdateRealTime(attribute->AutoUpdateRealTime));
}

void TypeSerialization::RetryActivation() {
    if (IsActiveAndEnabled()) OnActivated();
}

Routine TypeSerialization::AutoUpdateFrames(int frames) {
    while (GetSceneObject().IsActiveInHierarchy()) {
        // The wait comes first, so an interval of 10 refreshes 10 frames after the start and not
        // at once. `cell` is tested after each wait, since it may be unset by then.
        co_await WaitForFrames(frames);
        if (cell) cell->UpdateVisualValue();
    }
}

Routine TypeSerialization::AutoUpdateRealTime(float seconds) {
    while (GetSceneObject().IsActiveInHierarchy()) {
        co_await WaitForRealSeconds(seconds);
        if (cell) cell->UpdateVisualValue();
    }
}

void TypeSerialization::WarnCannotCast(const std::any& value, std::string_view typeName) {
    Log::Warning("Unable to cast `" + TextOf(value) + "` to " + std::string(typeName));
}

void TypeSerialization::ShowText(const Ref<InputField>& input, const std::string& text) {
    // Text that is already shown is not set again, so a refresh without a change leaves the input
    // alone.
    if (input && input->GetText() != text) input->SetText(text, Raise::NO);
}

void TypeSerialization::Lock(const Ref<Selectable>& control, const Ref<Graphic>& foreground, bool readOnly) const {
    if (!control) return;
    control->SetInteractable(!readOnly);
    if (!readOnly) return;
    if (control->TargetGraphic()) control->TargetGraphic()->SetColor(readOnlyBgColor);
    if (foreground) foreground->SetColor(readOnlyTextcolor);
}

void TypeSerialization::LockInput(const Ref<InputField>& input, bool readOnly) const {
    // A null input is passed on as it is; `Lock` returns on it, but its text component must not be
    // asked for here.
    Lock(input, input ? input->TextComponent() : nullptr, readOnly);
}

namespace {

// Tries the types from left to right and stops at the first that matches. `any_cast` wants the
// exact type: a boxed `float` fails at `double` and is not converted.
template <class... T>
bool TryText(const std::any& value, std::string& text) {
    return ([&] {
        if (const T* held = std::any_cast<T>(&value)) {
            text = core::ToText(*held);
            return true;
        }
        return false;
    }() || ...);
}

}  // namespace

std::string TypeSerialization::TextOf(const std::any& value) {
    if (!value.has_value()) return {};
    std::string text;
    if (TryText<bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, std::int64_t,
                std::uint64_t, float, double, std::string, Vec2, Vec3, Vec4>(value, text)) {
        return text;
    }
    if (const auto* decimal = std::any_cast<Decimal>(&value)) return decimal->ToString();
    if (const auto* enumerator = std::any_cast<EnumValue>(&value)) {
        // Without type information the enumerator's number is shown in place of its name.
        return enumerator->type ? enumerator->type->NameOf(enumerator->value) : std::to_string(enumerator->value);
    }
    // A box that holds an unset reference gives "null", unlike an empty box, which gave the empty
    // text above.
    if (const auto* object = std::any_cast<Ref<Object>>(&value)) return *object ? (*object)->ToString() : "null";
    return CppName(value.type());
}

}  // namespace devtools

/*
 * Edits a number through a text input, an optional slider and step buttons, with one template for
 * all number types. SetupNumerics turns the member's mark into bounds and steps, kept in the block
 * that Vars picks, and must run before the controls for these to apply. Typed text, slider moves
 * and button presses all pass through GetValue, which parses and clamps, and on success end in
 * SetValue, which writes the member and refreshes the controls. The bridge forwards a template's
 * controls to the widget on its own object.
 */
#include "devtools/widgets/numerics_serialization.h"

#include "devtools/editor/in_game_editor_cell.h"
#include "engine/scene/component.h"
#include "engine/system/log.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace devtools {
namespace {

constexpr float LOWEST = std::numeric_limits<float>::lowest();  // the default of a mark's Min
constexpr float HIGHEST = std::numeric_limits<float>::max();

void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool shown) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(shown);
    }
}

}  // namespace

void NumericsSerializationVars::Describe(Type<NumericsSerializationVars>& type) {
    type.Name("Tarvex.InGame.Editor.NumericsSerializationVars")
        .Field("inputField", &NumericsSerializationVars::inputField)
        .Field("slider", &NumericsSerializationVars::slider)
        .Field("sliderContent", &NumericsSerializationVars::sliderContent)
        .Field("useMin", &NumericsSerializationVars::useMin)
        .Field("useMax", &NumericsSerializationVars::useMax)
        .Field("useSlider", &NumericsSerializationVars::useSlider)
        .Field("minusValue", &NumericsSerializationVars::minusValue)
        .Field("plusValue", &NumericsSerializationVars::plusValue)
        .Field("min", &NumericsSerializationVars::min)
        .Field("max", &NumericsSerializationVars::max)
        .Field("useShifter", &NumericsSerializationVars::useShifter)
        .Field("shifterValue", &NumericsSerializationVars::shifterValue)
        .Field("shifterContent", &NumericsSerializationVars::shifterContent)
        .Field("shifterPlusButton", &NumericsSerializationVars::shifterPlusButton)
        .Field("shifterMinusButton", &NumericsSerializationVars::shifterMinusButton);
}

void NumericsSerializationBridge::Describe(Type<NumericsSerializationBridge>& type) {
    type.Name("Tarvex.InGame.Editor.NumericsSerializationBridge")
        .Sibling("numericsSerialization", &NumericsSerializationBridge::numericsSerialization)
        .Field("vars", &NumericsSerializationBridge::vars)
        .Method("OnInputChanged", &NumericsSerializationBridge::OnInputChanged)
        .Method("OnSliderInputChanged", &NumericsSerializationBridge::OnSliderInputChanged)
        .Method("IncreaseShifter", &NumericsSerializationBridge::IncreaseShifter)
        .Method("DecreaseShifter", &NumericsSerializationBridge::DecreaseShifter);
}

// Looked up on demand and then kept, because a control's event or SetupNumerics may arrive before
// OnStarted. With no widget on the object, the forwarding methods do nothing.
void NumericsSerializationBridge::Setup() {
    if (!numericsSerialization) numericsSerialization = GetComponent<BaseNumericsSerialization>();
}

void NumericsSerializationBridge::SetupNumerics(const ParentEditableExposeAttribute& attribute) {
    Setup();
    if (numericsSerialization) numericsSerialization->SetupNumerics(attribute);
}
void NumericsSerializationBridge::OnInputChanged(const std::string& text) {
    Setup();
    if (numericsSerialization) numericsSerialization->OnInputChanged(text);
}
void NumericsSerializationBridge::OnSliderInputChanged(float value) {
    Setup();
    if (numericsSerialization) numericsSerialization->OnSliderInputChanged(value);
}
void NumericsSerializationBridge::IncreaseShifter() {
    Setup();
    if (numericsSerialization) numericsSerialization->IncreaseShifter();
}
void NumericsSerializationBridge::DecreaseShifter() {
    Setup();
    if (numericsSerialization) numericsSerialization->DecreaseShifter();
}

void BaseNumericsSerialization::Describe(Type<BaseNumericsSerialization>& type) {
    type.Name("Tarvex.InGame.Editor.BaseNumericsSerialization")
        .Base<TypeSerialization>()
        .Field("vars", &BaseNumericsSerialization::vars)
        .Method("OnInputChanged", &BaseNumericsSerialization::OnInputChanged)
        .Method("OnSliderInputChanged", &BaseNumericsSerialization::OnSliderInputChanged)
        .Method("IncreaseShifter", &BaseNumericsSerialization::IncreaseShifter)
        .Method("DecreaseShifter", &BaseNumericsSerialization::DecreaseShifter);
}

// Callers must hold the result by reference: bounds and steps written to a copy of the block would
// be lost.
NumericsSerializationVars& BaseNumericsSerialization::Vars() {
    if (const Ref<NumericsSerializationBridge> bridge = GetComponent<NumericsSerializationBridge>())
        return bridge->vars;
    return vars;
}

void BaseNumericsSerialization::ApplyReadOnly(bool readOnly) {
    NumericsSerializationVars& block = Vars();
    LockInput(block.inputField, readOnly);
    if (const Ref<Slider>& slider = block.slider) {
        slider->SetInteractable(!readOnly);
        if (readOnly && slider->TargetGraphic()) slider->TargetGraphic()->SetColor(readOnlyTextcolor);
    }
    for (const Ref<Button>& button : {block.shifterPlusButton, block.shifterMinusButton}) {
        if (!button) continue;
        // Inactive children are searched too, since SetupNumerics may have hidden the button's
        // content.
        Lock(button, button->GetSceneObject().GetComponentInChildren<Image>(Inactive::INCLUDE), readOnly);
    }
}

template <class T>
void NumericsSerialization<T>::DisplayValue(const std::any& value) {
    // The cast needs exactly T, so an int is refused by the float widget. The number isn't clamped
    // here: a member outside its bounds is shown, not changed.
    const T* number = std::any_cast<T>(&value);
    if (!number) {
        WarnCannotCast(value, TypeName());
        return;
    }
    NumericsSerializationVars& block = Vars();
    ShowText(block.inputField, Traits::Text(*number));
    if (block.useSlider && block.slider) block.slider->SetValue(GetFloatValue(*number, 0), Raise::NO);
}

// Only a conversion that throws yields the fallback. A number beyond the range of float comes back
// as an infinity.
template <class T>
float NumericsSerialization<T>::GetFloatValue(const T& value, float fallback) const {
    try {
        return Traits::ToFloat(value);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return fallback;
    }
}

// True means parsed and already clamped: with an upper bound of 10, "25" gives 10. On failure
// result is T{}, whatever it held before.
template <class T>
bool NumericsSerialization<T>::GetValue(const std::string& text, T& result) const {
    result = T{};
    T read{};
    if (Traits::TryParse(text, read)) {
        result = ClampValue(read);
        return true;
    }
    Log::Error("Couldn't parse '" + text + "' to " + TypeName());
    return false;
}

template <class T>
T NumericsSerialization<T>::ClampValue(const T& value) const {
    // Compared in T, against the bounds rounded inwards: the float images of two large integers may be equal.
    const NumericsSerializationVars& block = const_cast<NumericsSerialization*>(this)->Vars();
    // For an integer T with min 0.5 and max 2.5 the bounds become 1 and 2, so 0 gives 1 and 3
    // gives 2. A floating NaN fails both comparisons and is returned unchanged.
    if (block.useMin) {
        const T lowest = Traits::FromBound(block.min, true);
        if (value < lowest) return lowest;
    }
    if (block.useMax) {
        const T highest = Traits::FromBound(block.max, false);
        if (value > highest) return highest;
    }
    return value;
}

// OnInputChanged passes clamp as false because GetValue has just clamped the value; a sum from
// ChangeShifter needs it again. Raise::NO keeps the refreshed controls from reporting this change
// as a new edit.
template <class T>
void NumericsSerialization<T>::SetValue(T value, bool clamp) {
    if (clamp) value = ClampValue(value);
    ChangeValue(value);
    NumericsSerializationVars& block = Vars();
    if (block.inputField) block.inputField->SetText(Traits::Text(value), Raise::NO);
    if (block.useSlider && block.slider) block.slider->SetValue(GetFloatValue(value, 0), Raise::NO);
}

template <class T>
void NumericsSerialization<T>::SetupNumerics(const ParentEditableExposeAttribute& attribute) {
    NumericsSerializationVars& block = Vars();
    block.useSlider = attribute.Slider;
    // A slider needs two ends, so it turns both bounds on, and the tighter of the mark's limit and
    // T's own is kept. A byte with a slider and an unlimited mark gets 0 and 255. The limits of
    // double become infinities as floats, and the last operand makes them finite again.
    block.useMin = block.useSlider || attribute.Min > LOWEST;
    if (block.useMin) block.min = std::max({attribute.Min, GetFloatValue(defaultMin(), LOWEST), LOWEST});
    block.useMax = block.useSlider || attribute.Max < HIGHEST;
    if (block.useMax) block.max = std::min({attribute.Max, GetFloatValue(defaultMax(), HIGHEST), HIGHEST});
    // The bounds are stored before this return, so typed numbers are clamped even in a template
    // without a slider.
    if (!block.slider) return;

    ShowAll(block.sliderContent, block.useSlider);
    const bool favorite = cell && cell->isInFavoriteView;
    if (block.useSlider) {
        block.slider->SetRange(block.min, block.max);
        block.slider->SetWholeNumbers(WholeNumbers());
        if (favorite) {
            if (const Ref<Image> handle = block.slider->TargetGraphic().As<Image>()) {
                handle->SetSprite(nullptr);
                const Vec3 scale = handle->GetTransform().LocalScale();
                handle->GetTransform().SetLocalScale({0.15f, 0.75f, scale.z});
            }
        }
    }
    block.useShifter = attribute.Shifter;
    ShowAll(block.shifterContent, block.useShifter);
    if (block.useShifter) {
        // Both steps go through the parser used for typed input, so each is a T before a button is
        // pressed. One that can't be read becomes 0, and a press then adds nothing.
        block.shifterValue = attribute.ShifterValue;
        const std::string step = core::ToText(block.shifterValue);
        if (!Traits::TryParse(step, shifterTValue)) {
            Log::Error("Couldn't parse '" + step + "' to " + TypeName());
            shifterTValue = T{};
        }
        if (!Traits::TryParse("-" + step, shifterTNegativeValue)) {
            Log::Error("Couldn't parse '-" + step + "' to " + TypeName());
            shifterTNegativeValue = T{};
        }
    }
    if (favorite && (block.useSlider || block.useShifter) && block.inputField && block.inputField->TextComponent()) {
        block.inputField->TextComponent()->SetBestFit(true);
    }
}

template <class T>
void NumericsSerialization<T>::OnInputChanged(const std::string& typed) {
    std::string text = typed;
    NumericsSerializationVars& block = Vars();
    // An emptied input counts as 0, which is then clamped: with a lower bound of 5, both the
    // member and the input end up at 5.
    if (text.empty()) {
        text = "0";
        if (block.inputField) block.inputField->SetText(text, Raise::NO);
    }
    // Unfinished numbers wait for the next character. SetValue rewrites the input, so taking "1."
    // as 1 would remove the point before "1.5" could be typed.
    if (text == "-" || text.ends_with('.')) return;
    T value{};
    if (GetValue(text, value)) SetValue(value, false);
}

// Passing the value on as text reuses the clamping and writing of typed input. For an integer T,
// 2.5 becomes 2 under the default rounding mode, and 300 saturates to 255 for a byte.
template <class T>
void NumericsSerialization<T>::OnSliderInputChanged(float value) {
    if constexpr (std::is_integral_v<T>) {
        // A whole slider's value as the number it stands for: its float text may have an exponent.
        OnInputChanged(Traits::Text(Traits::FromBound(std::nearbyint(value), true)));
    } else {
        OnInputChanged(core::ToText(value));
    }
}

// An unsigned T can't hold a negative step, so the positive one is subtracted. Other types,
// Decimal included, add the negative step made by SetupNumerics.
template <class T>
void NumericsSerialization<T>::DecreaseShifter() {
    if constexpr (std::is_unsigned_v<T>) {
        ChangeShifter(shifterTValue, true);
    } else {
        ChangeShifter(shifterTNegativeValue, false);
    }
}

// The starting value is the input's text, not the member, and GetValue clamps it first. With an
// upper bound of 100, a text of 98 and a step of 5, SetValue cuts the sum 103 to 100.
template <class T>
void NumericsSerialization<T>::ChangeShifter(const T& step, bool subtract) {
    NumericsSerializationVars& block = Vars();
    T current{};
    if (!GetValue(block.inputField ? block.inputField->GetText() : std::string(), current)) return;
    try {
        T next;
        if constexpr (std::is_unsigned_v<T>) {
            // Compared before subtracting, since 3 - 5 would wrap to 254 in a byte. The result is
            // 0 instead, which SetValue raises to the lower bound if that is higher.
            next = subtract ? (current >= step ? static_cast<T>(current - step) : T{}) : Traits::Add(current, step);
        } else {
            next = Traits::Add(current, step);
        }
        SetValue(next, true);
    } catch (const std::exception& error) {
        // A sum that throws, as Decimal's does beyond its range, skips SetValue, so the member and
        // the input stay as they were.
        if constexpr (sizeof(T) > 2 || std::floating_point<T> || std::same_as<T, Decimal>) Log::Error(error.what());
    }
}

// The template bodies are in this .cpp, and the header declares these instantiations extern. A new
// number type needs a line in both places, or its widget won't link.
template class NumericsSerialization<std::uint8_t>;
template class NumericsSerialization<std::int8_t>;
template class NumericsSerialization<std::int16_t>;
template class NumericsSerialization<std::uint16_t>;
template class NumericsSerialization<std::int32_t>;
template class NumericsSerialization<std::uint32_t>;
template class NumericsSerialization<std::int64_t>;
template class NumericsSerialization<std::uint64_t>;
template class NumericsSerialization<float>;
template class NumericsSerialization<double>;
template class NumericsSerialization<Decimal>;

// Inside a widget's member function the bare name NumericsSerialization means that widget's own
// base, so ByteSerialization gets the uint8_t instantiation without naming it.
#define NUMERIC_WIDGET(Widget)                                                    \
    void Widget::Describe(Type<Widget>& type) {                                   \
        type.Name("Tarvex.InGame.Editor." #Widget).Base<NumericsSerialization>(); \
    }

NUMERIC_WIDGET(ByteSerialization)
NUMERIC_WIDGET(SbyteSerialization)
NUMERIC_WIDGET(ShortSerialization)
NUMERIC_WIDGET(UshortSerialization)
NUMERIC_WIDGET(IntSerialization)
NUMERIC_WIDGET(UintSerialization)
NUMERIC_WIDGET(LongSerialization)
NUMERIC_WIDGET(UlongSerialization)
NUMERIC_WIDGET(FloatSerialization)
NUMERIC_WIDGET(DoubleSerialization)
NUMERIC_WIDGET(DecimalSerialization)

}  // namespace devtools

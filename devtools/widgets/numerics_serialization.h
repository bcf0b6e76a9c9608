#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "core/toolkit/text.h"
#include "devtools/widgets/decimal.h"
#include "devtools/widgets/type_serialization.h"
#include "engine/types/expose.h"

namespace engine {
class Button;
class InputField;
class Slider;
}  // namespace engine

namespace devtools {

class BaseNumericsSerialization;

/// The parts and limits of a numeric widget.
struct NumericsSerializationVars {
    static void Describe(Type<NumericsSerializationVars>& type);

    Ref<InputField> inputField;
    /// Without one, neither the slider nor the step buttons are set up.
    Ref<Slider> slider;
    /// Shown only while the slider is used.
    std::vector<Ref<SceneObject>> sliderContent;
    bool useMin = false;
    bool useMax = false;
    bool useSlider = false;
    int minusValue = -1;
    int plusValue = 1;
    float min = std::numeric_limits<float>::lowest();
    float max = std::numeric_limits<float>::max();
    bool useShifter = false;
    float shifterValue = 1;
    /// Shown only while the step buttons are used.
    std::vector<Ref<SceneObject>> shifterContent;
    Ref<Button> shifterPlusButton;
    Ref<Button> shifterMinusButton;
};

/// Lets a template's controls reach the numeric widget beside it, and holds the parts that the widget then uses.
class NumericsSerializationBridge : public UIComponent {
public:
    static void Describe(Type<NumericsSerializationBridge>& type);

    void SetupNumerics(const ParentEditableExposeAttribute& attribute);
    void OnInputChanged(const std::string& text);
    void OnSliderInputChanged(float value);
    void IncreaseShifter();
    void DecreaseShifter();
    /// Finds the widget beside it.
    void Setup();

    Ref<BaseNumericsSerialization> numericsSerialization;
    NumericsSerializationVars vars;

protected:
    void OnStarted() override { Setup(); }
};

/// What every numeric widget does, whatever its number type.
class BaseNumericsSerialization : public TypeSerialization {
public:
    static void Describe(Type<BaseNumericsSerialization>& type);

    virtual void SetupNumerics(const ParentEditableExposeAttribute& attribute) = 0;
    virtual void OnSliderInputChanged(float value) = 0;
    virtual void OnInputChanged(const std::string& text) = 0;
    virtual void IncreaseShifter() = 0;
    virtual void DecreaseShifter() = 0;

    /// The bridge's block when the template has a bridge, else its own.
    NumericsSerializationVars& Vars();

    NumericsSerializationVars vars;

protected:
    void ApplyReadOnly(bool readOnly);
    /// The parts of algorithm shared by every T: showing the slider and the step buttons.
    void ShowParts(bool favorite);
};

/// How the widget treats one number type.
template <class T>
struct NumberTraits {
    static constexpr bool WHOLE = std::is_integral_v<T>;

    static T Lowest() {
        if constexpr (std::same_as<T, Decimal>) {
            return Decimal::Min();
        } else {
            return std::numeric_limits<T>::lowest();
        }
    }
    static T Highest() {
        if constexpr (std::same_as<T, Decimal>) {
            return Decimal::Max();
        } else {
            return std::numeric_limits<T>::max();
        }
    }
    static std::string Text(const T& value) {
        if constexpr (std::same_as<T, Decimal>) {
            return value.ToString();
        } else {
            return core::ToText(value);
        }
    }
    static bool TryParse(std::string_view text, T& value) {
        if constexpr (std::same_as<T, Decimal>) {
            const std::optional<Decimal> read = Decimal::Parse(text, true);
            value = read.value_or(Decimal());
            return read.has_value();
        } else {
            return core::StringExtensions::TryParse(text, value);
        }
    }
    static float ToFloat(const T& value) {
        double wide;
        if constexpr (std::same_as<T, Decimal>) {
            wide = value.ToDouble();
        } else {
            wide = static_cast<double>(value);
        }
        // Beyond the range of float, an infinity.
        if (wide > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
        if (wide < std::numeric_limits<float>::lowest()) return -std::numeric_limits<float>::infinity();
        return static_cast<float>(wide);
    }
    /// A bound as a T. For whole numbers it is rounded inwards, towards the range it bounds, and saturates.
    static T FromBound(float bound, bool lower) {
        if constexpr (std::same_as<T, Decimal>) {
            return Decimal::FromDouble(bound);
        } else if constexpr (std::floating_point<T>) {
            return static_cast<T>(bound);
        } else {
            if (std::isnan(bound)) return T{};
            const double rounded =
                lower ? std::ceil(static_cast<double>(bound)) : std::floor(static_cast<double>(bound));
            if (rounded <= static_cast<double>(std::numeric_limits<T>::lowest())) return Lowest();
            // 2^64 and 2^63 are exact in double; anything at or beyond the type's top saturates.
            if (rounded >= static_cast<double>(std::numeric_limits<T>::max())) return Highest();
            return static_cast<T>(rounded);
        }
    }
    /// Integer sums wrap at T's width.
    static T Add(const T& value, const T& step) {
        if constexpr (std::is_integral_v<T>) {
            using Unsigned = std::make_unsigned_t<T>;
            return static_cast<T>(static_cast<Unsigned>(static_cast<Unsigned>(value) + static_cast<Unsigned>(step)));
        } else {
            return value + step;
        }
    }
};

/// The numeric widget of the member type T: an input, and optionally a slider and step buttons, within the bounds
/// of the member's mark and of T.
template <class T>
class NumericsSerialization : public BaseNumericsSerialization {
public:
    using Traits = NumberTraits<T>;

    static void Describe(Type<NumericsSerialization>& type) {
        type.Generic("NumericsSerialization").template Base<BaseNumericsSerialization>();
    }

    void DisplayValue(const std::any& value) override;
    void SetReadOnly(bool readOnly) override { ApplyReadOnly(readOnly); }
    void SetupNumerics(const ParentEditableExposeAttribute& attribute) override;
    void OnSliderInputChanged(float value) override;
    void OnInputChanged(const std::string& text) override;
    void IncreaseShifter() override { ChangeShifter(shifterTValue, false); }
    void DecreaseShifter() override;

    virtual T defaultMin() const { return Traits::Lowest(); }
    virtual T defaultMax() const { return Traits::Highest(); }
    virtual bool WholeNumbers() const { return Traits::WHOLE; }

    void SetValue(T value, bool clamp);
    float GetFloatValue(const T& value, float fallback) const;
    bool GetValue(const std::string& text, T& result) const;
    T ClampValue(const T& value) const;

    T shifterTValue{};
    T shifterTNegativeValue{};

protected:
    /// Adds the step to the value that the input shows, or for an unsigned T subtracts it, stopping at 0.
    void ChangeShifter(const T& step, bool subtract);
    static std::string TypeName() { return ValueTypeOf<T>().name(); }
};

class ByteSerialization final : public NumericsSerialization<std::uint8_t> {
public:
    static void Describe(Type<ByteSerialization>& type);
};
class SbyteSerialization final : public NumericsSerialization<std::int8_t> {
public:
    static void Describe(Type<SbyteSerialization>& type);
};
class ShortSerialization final : public NumericsSerialization<std::int16_t> {
public:
    static void Describe(Type<ShortSerialization>& type);
};
class UshortSerialization final : public NumericsSerialization<std::uint16_t> {
public:
    static void Describe(Type<UshortSerialization>& type);
};
class IntSerialization final : public NumericsSerialization<std::int32_t> {
public:
    static void Describe(Type<IntSerialization>& type);
};
class UintSerialization final : public NumericsSerialization<std::uint32_t> {
public:
    static void Describe(Type<UintSerialization>& type);
};
class LongSerialization final : public NumericsSerialization<std::int64_t> {
public:
    static void Describe(Type<LongSerialization>& type);
};
class UlongSerialization final : public NumericsSerialization<std::uint64_t> {
public:
    static void Describe(Type<UlongSerialization>& type);
};
class FloatSerialization final : public NumericsSerialization<float> {
public:
    static void Describe(Type<FloatSerialization>& type);
};
class DoubleSerialization final : public NumericsSerialization<double> {
public:
    static void Describe(Type<DoubleSerialization>& type);
};
class DecimalSerialization final : public NumericsSerialization<Decimal> {
public:
    static void Describe(Type<DecimalSerialization>& type);
};

extern template class NumericsSerialization<std::uint8_t>;
extern template class NumericsSerialization<std::int8_t>;
extern template class NumericsSerialization<std::int16_t>;
extern template class NumericsSerialization<std::uint16_t>;
extern template class NumericsSerialization<std::int32_t>;
extern template class NumericsSerialization<std::uint32_t>;
extern template class NumericsSerialization<std::int64_t>;
extern template class NumericsSerialization<std::uint64_t>;
extern template class NumericsSerialization<float>;
extern template class NumericsSerialization<double>;
extern template class NumericsSerialization<Decimal>;

}  // namespace devtools

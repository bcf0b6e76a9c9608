#pragma once

#include <chrono>
#include <concepts>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/layer.h"
#include "engine/system/time.h"
#include "engine/types/value_type.h"

namespace core {

/// Without the white space at either end.
std::string_view Trimmed(std::string_view text);
/// These two know the case of ASCII letters only: for names, keys and the like.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

enum class LetterCase { LOWER, UPPER };
/// Every letter of UTF-8 text in that case, by Unicode's simple case mapping: one code point for one, and the same
/// in every locale. Bytes that are not UTF-8 stay as they are.
std::string ToLetterCase(std::string_view text, LetterCase target);
std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);

/// At most that many significant digits, always with a decimal point: "1.5", "1E+15", "1E-05", "NaN", "Infinity".
std::string FormatNumber(double value, int digits = 15);

/// A moment, and how far the local clock was ahead of UTC.
struct DateTimeOffset {
    WallTime time;
    std::chrono::minutes offset{0};

    /// "06/01/2025 14:30:00 +02:00"
    std::string ToString() const;
};

/// The text form of a value, as logs and reports show it. What is absent gives the empty text.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::same_as<T, std::nullptr_t> || std::same_as<T, std::monostate>) {
        return {};
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        return FormatNumber(value, std::same_as<T, float> ? 7 : 15);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (requires(EnumType<T> & type) { Describe(type); }) {
            return EnumName(value);
        } else {
            return std::to_string(static_cast<std::int64_t>(value));
        }
    } else if constexpr (std::same_as<T, std::exception_ptr>) {
        return MessageOf(value);
    } else if constexpr (std::derived_from<T, std::exception>) {
        return value.what();
    } else if constexpr (OneOf<T, Vec2, Vec3, Vec4>) {
        std::string text;
        for (int i = 0; i < value.length(); ++i) text += (i == 0 ? "(" : ", ") + ToText(value[i]);
        return text + ")";
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { value.valueless_by_exception(); }) {
        return std::visit([](const auto& held) { return ToText(held); }, value);
    } else {
        return value ? ToText(*value) : std::string();
    }
}

/// Values as text, the same in every locale.
struct ObjectExtension {
    /// The form in which analytics sends and stores values.
    template <class T>
    static std::string ToStringInvariantCulture(const T& value) {
        return ToText(value);
    }
    template <class T>
    static std::optional<std::string> ToStringInvariantCulture(const std::optional<T>& value) {
        return value ? std::optional(ToText(*value)) : std::nullopt;
    }
};

/// A number that is well formed, but beyond its type.
class OverflowError : public FormatError {
public:
    using FormatError::FormatError;
};

/// Reads values from text. Numbers, bools, text and described enumerations have a conversion.
class StringExtensions {
public:
    /// A type without a conversion gives its default. Throws `FormatError` or `OverflowError`.
    template <class T>
    static T Parse(std::string_view text) {
        T value{};
        ThrowIfBad(Convert(text, value), text);
        return value;
    }

    /// A number beyond the type's range is read as the nearest limit. After a failure `result` is the default.
    template <class T>
    static bool TryParse(std::string_view text, T& result) {
        result = T{};
        const Outcome outcome = Convert(text, result);
        if constexpr (std::is_arithmetic_v<T>) {
            using Limits = std::numeric_limits<T>;
            if (outcome == Outcome::OUT_OF_RANGE) {
                result = Trimmed(text).starts_with('-') ? Limits::lowest() : Limits::max();
                return true;
            }
        }
        return outcome == Outcome::READ;
    }

    /// None for anything but a well-formed value within the type's range.
    template <class T>
    static std::optional<T> ParseExactly(std::string_view text) {
        T value{};
        return Convert(text, value) == Outcome::READ ? std::optional(value) : std::nullopt;
    }

private:
    enum class Outcome { READ, MALFORMED, OUT_OF_RANGE, NO_CONVERSION };

    template <class T>
    static Outcome Convert(std::string_view text, T& value) {
        if constexpr (std::same_as<T, std::string>) {
            value = text;
            return Outcome::READ;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return ConvertScalar(Trimmed(text), value);
        } else if constexpr (std::is_enum_v<T>) {
            auto number = EnumOf<T>().ValueOf(Trimmed(text));
            if (!number) number = ParseExactly<std::int64_t>(text);
            if (number) value = static_cast<T>(*number);
            return number ? Outcome::READ : Outcome::MALFORMED;
        } else {
            return Outcome::NO_CONVERSION;
        }
    }

    template <class T>
    static Outcome ConvertScalar(std::string_view text, T& value);
    static void ThrowIfBad(Outcome outcome, std::string_view text);
};

}  // namespace core

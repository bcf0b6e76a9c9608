#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "devtools/layer.h"
#include "engine/types/value_type.h"

namespace devtools {

/// A 96-bit integer with a sign and a decimal scale from 0 to 28: numbers of up to 28 significant digits, held without
/// the rounding of binary floats. The editor edits such members in the numeric widget.
class Decimal {
public:
    static constexpr int MAX_SCALE = 28;

    constexpr Decimal() = default;
    Decimal(std::int64_t value);  // NOLINT: a whole number is a decimal
    /// Throws `ArgumentError` for a mantissa beyond 96 bits or a scale beyond 28.
    static Decimal FromParts(unsigned __int128 mantissa, int scale, bool negative);

    static Decimal Max();
    static Decimal Min() { return -Max(); }

    /// Digits with an optional sign, decimal point and exponent. None for anything else. A number beyond the range
    /// saturates when `saturate` is set, and gives none otherwise; digits beyond the scale are rounded to even.
    static std::optional<Decimal> Parse(std::string_view text, bool saturate = false);
    /// The nearest decimal to a double, saturating; NaN gives 0.
    static Decimal FromDouble(double value);

    /// With all the digits of its scale: "1.50", "-3", "0.001".
    std::string ToString() const;
    double ToDouble() const;

    /// Throws `OverflowError` when the sum is beyond the range.
    Decimal operator+(const Decimal& other) const;
    Decimal operator-() const;

    /// By value: 1.5 equals 1.50.
    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

    bool IsNegative() const { return _negative && _mantissa != 0; }

private:
    unsigned __int128 _mantissa = 0;
    std::uint8_t _scale = 0;
    bool _negative = false;
};

}  // namespace devtools

namespace engine {

template <>
struct ValueCodec<devtools::Decimal> {
    static std::string Name() { return "decimal"; }
    static void Read(devtools::Decimal& value, const JsonValue& json, ValueReader& reader);
    static JsonValue Write(const devtools::Decimal& value);
};

}  // namespace engine

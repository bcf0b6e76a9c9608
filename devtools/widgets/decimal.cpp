/*
 * Holds a number as a whole mantissa of at most 96 bits, a scale that counts fraction digits, and
 * a sign, so 150 at scale 2 is 1.50. Parsing and addition work in 128-bit integers, round half to
 * even where digits must go, and finish in `FromParts`, which checks the limits and drops the sign
 * of zero. Comparison relies on that. The JSON codec at the end stores the value as text.
 */
#include "devtools/widgets/decimal.h"

#include <fmt/format.h>

#include <cmath>

#include "core/toolkit/text.h"

namespace devtools {
namespace {

using U128 = unsigned __int128;

constexpr U128 MAX_MANTISSA = (U128(1) << 96) - 1;

// 10^38 is the largest power that fits in 128 bits, so `exponent` must not exceed 38.
U128 PowerOfTen(int exponent) {
    U128 power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

/// Divides by 10^digits, sending halves to the even neighbour.
U128 DivideRounded(U128 value, int digits) {
    if (digits <= 0) return value;
    // 128 bits hold less than 3.5 * 10^38, so dividing by 10^39 or more gives under one half and
    // rounds to zero.
    if (digits > 38) return 0;
    const U128 divisor = PowerOfTen(digits);
    const U128 quotient = value / divisor;
    const U128 remainder = value % divisor;
    const U128 half = divisor / 2;
    // The divisor is even here, so `half` is exact: with one digit, 25 becomes 2 and 35 becomes 4.
    if (remainder > half || (remainder == half && (quotient & 1) != 0)) return quotient + 1;
    return quotient;
}

}  // namespace

// Adding one before negating keeps the lowest int64 from overflowing: -2^63 becomes 2^63 - 1, and
// the last one is added unsigned.
Decimal::Decimal(std::int64_t value)
    : _mantissa(value < 0 ? U128(-(value + 1)) + 1 : U128(value)), _negative(value < 0) {}

Decimal Decimal::FromParts(U128 mantissa, int scale, bool negative) {
    if (mantissa > MAX_MANTISSA || scale < 0 || scale > MAX_SCALE) throw ArgumentError("Not a decimal");
    Decimal decimal;
    decimal._mantissa = mantissa;
    decimal._scale = static_cast<std::uint8_t>(scale);
    // Zero is never negative; `operator<=>` compares signs first and would otherwise put -0 below
    // 0.
    decimal._negative = negative && mantissa != 0;
    return decimal;
}

Decimal Decimal::Max() { return FromParts(MAX_MANTISSA, 0, false); }

// Reads an optional sign, digits with at most one point, and an optional exponent. "1.5e3" gathers
// 15 with exponent -1 + 3 = 2 and ends as 1500 at scale 0. A value too large gives nothing, or
// with `saturate` the nearest limit.
std::optional<Decimal> Decimal::Parse(std::string_view text, bool saturate) {
    text = core::Trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Up to 38 significant digits are kept exactly; the rest only move the exponent.
    U128 digits = 0;
    int kept = 0;
    int exponent = 0;
    bool any = false;
    bool point = false;
    std::size_t at = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            any = true;
            if (kept < 38) {
                // Leading zeros do not use up the 38 digits but still move the exponent after the
                // point: "0.05" gives 5 and -2.
                if (digits != 0 || c != '0') ++kept;
                digits = digits * 10 + static_cast<unsigned>(c - '0');
                if (point) --exponent;
            } else if (!point) {
                ++exponent;
            }
        } else {
            break;
        }
    }
    if (!any) return std::nullopt;
    if (at < text.size()) {
        if (text[at] != 'e' && text[at] != 'E') return std::nullopt;
        const std::optional<int> power = core::StringExtensions::ParseExactly<int>(text.substr(at + 1));
        if (!power || *power > 1000 || *power < -1000) return std::nullopt;
        exponent += *power;
    }
    // Scale the digits to a scale of at most 28, and the mantissa to at most 96 bits.
    while (exponent > 0) {
        if (digits == 0) break;
        if (digits > MAX_MANTISSA / 10) {
            if (!saturate) return std::nullopt;
            return negative ? Min() : Max();
        }
        digits *= 10;
        --exponent;
    }
    int scale = -exponent;
    // "15e-29" has scale 29, so its 15 is rounded to 2 at scale 28.
    if (scale > MAX_SCALE) {
        digits = DivideRounded(digits, scale - MAX_SCALE);
        scale = MAX_SCALE;
    }
    while (digits > MAX_MANTISSA && scale > 0) {
        digits = DivideRounded(digits, 1);
        --scale;
    }
    if (digits > MAX_MANTISSA) {
        if (!saturate) return std::nullopt;
        return negative ? Min() : Max();
    }
    return FromParts(digits, scale, negative);
}

Decimal Decimal::FromDouble(double value) {
    if (std::isnan(value)) return {};
    if (value >= 7.9228162514264337593543950335e28) return Max();
    if (value <= -7.9228162514264337593543950335e28) return Min();
    // 17 significant digits are enough to give back the double.
    return Parse(fmt::format("{:.16e}", value), true).value_or(Decimal());
}

std::string Decimal::ToString() const {
    // Written backwards: the fraction's digits, the point, then at least one whole digit.
    char buffer[64];
    int at = 0;
    U128 rest = _mantissa;
    // The scale fixes the number of digits, so trailing zeros stay: 150 at scale 2 gives "1.50",
    // and 5 gives "0.05".
    for (int i = 0; i < _scale; ++i) {
        buffer[at++] = static_cast<char>('0' + static_cast<int>(rest % 10));
        rest /= 10;
    }
    if (_scale > 0) buffer[at++] = '.';
    do {
        buffer[at++] = static_cast<char>('0' + static_cast<int>(rest % 10));
        rest /= 10;
    } while (rest != 0);
    if (IsNegative()) buffer[at++] = '-';
    return {std::make_reverse_iterator(buffer + at), std::make_reverse_iterator(buffer)};
}

double Decimal::ToDouble() const {
    const double magnitude = static_cast<double>(_mantissa) / std::pow(10.0, _scale);
    return IsNegative() ? -magnitude : magnitude;
}

Decimal Decimal::operator-() const {
    Decimal negated = *this;
    negated._negative = !_negative && _mantissa != 0;
    return negated;
}

Decimal Decimal::operator+(const Decimal& other) const {
    // Bring both to the larger scale; where that overflows 96 bits, round the finer one to the coarser scale.
    Decimal a = *this;
    Decimal b = other;
    // From here `a` has the finer or an equal scale, so only `right` needs multiplying.
    if (a._scale < b._scale) std::swap(a, b);
    int scale = a._scale;
    int rightScale = b._scale;
    U128 left = a._mantissa;
    U128 right = b._mantissa;
    while (rightScale < scale) {
        if (right > MAX_MANTISSA / 10) {
            left = DivideRounded(left, 1);
            --scale;
        } else {
            right *= 10;
            ++rightScale;
        }
    }
    bool negative = a.IsNegative();
    U128 sum;
    if (a.IsNegative() == b.IsNegative()) {
        sum = left + right;
    } else if (left >= right) {
        sum = left - right;
    } else {
        // The larger magnitude gives the sign: 3 + -5 is 5 - 3 = 2, negative.
        sum = right - left;
        negative = b.IsNegative();
    }
    while (sum > MAX_MANTISSA && scale > 0) {
        sum = DivideRounded(sum, 1);
        --scale;
    }
    if (sum > MAX_MANTISSA) throw core::OverflowError("Value was either too large or too small for a Decimal.");
    return FromParts(sum, scale, negative);
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
    if (IsNegative() != other.IsNegative()) {
        return IsNegative() ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    // Compare the magnitudes at a common scale, in 256 bits made of two halves: the integer parts first.
    const U128 leftUnit = PowerOfTen(_scale);
    const U128 rightUnit = PowerOfTen(other._scale);
    const U128 leftWhole = _mantissa / leftUnit;
    const U128 rightWhole = other._mantissa / rightUnit;
    std::strong_ordering magnitude = leftWhole <=> rightWhole;
    // 1.5 and 1.50 both have the whole part 1 and the fraction 5 * 10^27, so they compare as
    // equal.
    if (magnitude == 0) {
        // The fractions, both at scale 28, fit in 128 bits.
        const U128 leftFraction = (_mantissa % leftUnit) * PowerOfTen(MAX_SCALE - _scale);
        const U128 rightFraction = (other._mantissa % rightUnit) * PowerOfTen(MAX_SCALE - other._scale);
        magnitude = leftFraction <=> rightFraction;
    }
    // For two negatives the larger magnitude is the smaller value: -3 against -2 compares greater,
    // then is reversed to less.
    if (IsNegative()) return 0 <=> magnitude;
    return magnitude;
}

}  // namespace devtools

namespace engine {

// Text is parsed as it stands; a number is first written out with 17 digits.
void ValueCodec<devtools::Decimal>::Read(devtools::Decimal& value, const JsonValue& json, ValueReader&) {
    const std::optional<devtools::Decimal> read =
        devtools::Decimal::Parse(json.IsText() ? json.AsText() : core::FormatNumber(json.AsNumber(), 17));
    if (!read) throw FormatError("is not a decimal number");
    value = *read;
}

// Written as text, so that the digits survive and `Read` gets them back without passing through a
// double.
JsonValue ValueCodec<devtools::Decimal>::Write(const devtools::Decimal& value) { return value.ToString(); }

}  // namespace engine

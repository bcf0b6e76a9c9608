#include "core/toolkit/text.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace core {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string ToLetterCase(std::string_view text, LetterCase target) {
    std::string changed;
    changed.reserve(text.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        utf8proc_int32_t point = 0;
        const utf8proc_ssize_t length =
            utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(text.size() - at), &point);
        if (length <= 0) {
            changed += text[at++];
            continue;
        }
        point = target == LetterCase::LOWER ? utf8proc_tolower(point) : utf8proc_toupper(point);
        utf8proc_uint8_t encoded[4];
        changed.append(reinterpret_cast<const char*>(encoded),
                       static_cast<std::size_t>(utf8proc_encode_char(point, encoded)));
        at += static_cast<std::size_t>(length);
    }
    return changed;
}

std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement) {
    std::string result;
    for (std::size_t at; !pattern.empty() && (at = text.find(pattern)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + pattern.size());
    }
    return result.append(text);
}

std::string FormatNumber(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // never "-0"

    char buffer[32];
    char* end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::general, std::min(digits, 17)).ptr;
    std::replace(buffer, end, 'e', 'E');
    return {buffer, end};
}

std::string DateTimeOffset::ToString() const {
    using namespace std::chrono;
    const auto local = floor<seconds>(time + offset);
    const auto midnight = floor<days>(local);
    const year_month_day date(midnight);
    const hh_mm_ss clock(local - midnight);
    const hh_mm_ss shift(offset);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02} {}{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), shift.is_negative() ? '-' : '+',
                       shift.hours().count(), shift.minutes().count());
}

template <class T>
StringExtensions::Outcome StringExtensions::ConvertScalar(std::string_view text, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = EqualsIgnoringCase(text, "true");
        return value || EqualsIgnoringCase(text, "false") ? Outcome::READ : Outcome::MALFORMED;
    } else {
        using Limits = std::numeric_limits<T>;
        const bool negative = text.starts_with('-');
        const std::string_view digits = text.substr(negative || text.starts_with('+'));

        if constexpr (std::floating_point<T>) {
            if (text == "NaN" || digits == "Infinity") {
                value = text == "NaN" ? Limits::quiet_NaN() : negative ? -Limits::infinity() : Limits::infinity();
                return Outcome::READ;
            }
        }
        // from_chars alone would take a second sign, "inf" and "nan".
        if (digits.empty() || !(IsDigit(digits.front()) || digits.front() == '.')) return Outcome::MALFORMED;

        const std::string_view number = negative && Limits::is_signed ? text : digits;
        T read{};
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), read);
        if (end != number.data() + number.size()) return Outcome::MALFORMED;
        if (error == std::errc::result_out_of_range) {
            const bool tooSmallToShow = text.find("e-") != text.npos || text.find("E-") != text.npos;
            if (!tooSmallToShow) return Outcome::OUT_OF_RANGE;
        }
        if (negative && !Limits::is_signed && read != 0) return Outcome::OUT_OF_RANGE;
        value = read;
        return Outcome::READ;
    }
}

template StringExtensions::Outcome StringExtensions::ConvertScalar(std::string_view, bool&);
template StringExtensions::Outcome StringExtensions::ConvertScalar(std::string_view, std::int8_t&);
template StringExtensions::Outcome StringExtensions::ConvertScalar(std::string_view, std::uint8_t&);
template StringExtensions::Outcome StringExtensions::ConvertScalar(std::string_view, std::int16_t&);
template StringExtensions::Outcome StringExtensions::ConvertScalar(std::string_view, std::uint16_t&);
template StringExtensions::Outcome StringExtensions::ConvertScalar(std::string_view, std::int32_t&);
template StringExtensions::Outcome StringExtensions::ConvertScalar(std::string_view, std::uint32_t&);
template StringExtensions::Outcome StringExtensions::ConvertScalar(std::string_view, std::int64_t&);
template StringExtensions::Outcome StringExtensions::ConvertScalar(std::string_view, std::uint64_t&);
template StringExtensions::Outcome StringExtensions::ConvertScalar(std::string_view, float&);
template StringExtensions::Outcome StringExtensions::ConvertScalar(std::string_view, double&);
template StringExtensions::Outcome StringExtensions::ConvertScalar(std::string_view, long double&);

void StringExtensions::ThrowIfBad(Outcome outcome, std::string_view text) {
    if (outcome == Outcome::MALFORMED) throw FormatError(fmt::format("'{}' is not a valid value", text));
    if (outcome == Outcome::OUT_OF_RANGE) throw OverflowError(fmt::format("'{}' is out of range", text));
}

}  // namespace core

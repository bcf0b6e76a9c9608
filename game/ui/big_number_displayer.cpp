/*
 * Shortens an amount by trying billions, millions and thousands in that order, so the largest unit
 * that fits wins; anything below 1000, negative numbers included, comes out as plain digits.
 */
#include "game/ui/big_number_displayer.h"

#include <fmt/format.h>

namespace game {

std::string BigNumberDisplayer::Display(std::int64_t n) {
    std::string text;
    const bool shortened = FormatNumber(n, 1'000'000'000, "B", text) || FormatNumber(n, 1'000'000, "M", text) ||
                           FormatNumber(n, 1'000, "K", text);
    return shortened ? text : std::to_string(n);
}

bool BigNumberDisplayer::FormatNumber(std::int64_t n, std::int64_t divider, std::string_view unit,
                                      std::string& formatted) {
    formatted.clear();
    if (n / divider < 1) return false;
    const std::int64_t hundredth = divider / 100;
    // The last two digits never call for decimals: 1050 is "1K".
    if (n / 100 % hundredth == 0) {
        formatted = fmt::format("{}{}", n / divider, unit);
    } else {
        // Rounds half up to hundredths: 1235 gives 123 with 5 of 10 left over, which adds one, so
        // "1.24K".
        const std::int64_t hundredths = n / hundredth + (n % hundredth * 2 >= hundredth ? 1 : 0);
        formatted = fmt::format("{}.{:02}{}", hundredths / 100, hundredths % 100, unit);
    }
    return true;
}

}  // namespace game

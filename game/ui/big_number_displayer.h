#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// Short texts for large amounts: "999", "1K", "1.23K", "2.00M".
struct BigNumberDisplayer {
    static std::string Display(std::int64_t n);
    /// `n` in multiples of `divider`, which is 100 or more. False, and an empty text, when `n` is less than one.
    static bool FormatNumber(std::int64_t n, std::int64_t divider, std::string_view unit, std::string& formatted);
};

}  // namespace game

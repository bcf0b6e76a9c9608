#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/layer.h"

namespace core {

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::span<const std::uint8_t> bytes);
/// Skips white space. Throws `FormatError`.
std::vector<std::uint8_t> FromBase64(std::string_view text);

}  // namespace core

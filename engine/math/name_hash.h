#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The CRC-32 of a name, as a signed number: the id of animator states and parameters, among others.
std::int32_t NameHash(std::string_view name);

}  // namespace engine

/*
 * Hashes the raw bytes with zlib, so case matters and an empty name gives 0.
 */
#include "engine/math/name_hash.h"

#include <zlib.h>

namespace engine {

std::int32_t NameHash(std::string_view name) {
    return static_cast<std::int32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(name.data()), name.size()));
}

}  // namespace engine

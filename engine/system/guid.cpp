/*
 * Makes random version 4 UUIDs, compact first and then with dashes.
 */
#include "engine/system/guid.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <array>

#include "engine/system/error.h"

namespace engine {

std::string NewCompactGuid() {
    std::array<unsigned char, 16> bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw Error("The secure random source failed.");
    // Version 4, variant 1.
    bytes[6] = (bytes[6] & 0x0f) | 0x40;
    // Keeps the low six bits, so 0xff becomes 0xbf.
    bytes[8] = (bytes[8] & 0x3f) | 0x80;
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string NewGuid() {
    std::string guid = NewCompactGuid();
    // Goes from back to front, so that no dash shifts a later place.
    for (const int place : {20, 16, 12, 8}) guid.insert(place, 1, '-');
    return guid;
}

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "backend/layer.h"

namespace backend {

/// Rijndael with a block of 32 bytes and a key of 32 bytes: fourteen rounds over a state of eight columns. This is not
/// AES, whose block is 16 bytes, and no library we use offers it.
class Rijndael256 {
public:
    static constexpr std::size_t BLOCK = 32;
    using Key = std::array<std::uint8_t, 32>;
    using Block = std::array<std::uint8_t, BLOCK>;

    explicit Rijndael256(const Key& key);

    void EncryptBlock(Block& block) const;
    void DecryptBlock(Block& block) const;

    /// CBC with PKCS#7 padding, which adds 1 to 32 bytes.
    std::vector<std::uint8_t> EncryptCbc(std::span<const std::uint8_t> plain, const Block& iv) const;
    /// Throws `FormatError` for a length that is no whole number of blocks, or padding that does not check out, which
    /// is what a wrong key gives.
    std::vector<std::uint8_t> DecryptCbc(std::span<const std::uint8_t> cipher, const Block& iv) const;

private:
    static constexpr int COLUMNS = 8;
    static constexpr int ROUNDS = 14;

    void AddRoundKey(Block& state, int round) const;

    /// (ROUNDS + 1) round keys of COLUMNS words, each word as four bytes from row 0 down.
    std::array<std::uint8_t, BLOCK*(ROUNDS + 1)> _roundKeys{};
};

}  // namespace backend

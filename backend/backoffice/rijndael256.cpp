#include "backend/backoffice/rijndael256.h"

#include "engine/system/error.h"

namespace backend {
namespace {

std::uint8_t Times2(std::uint8_t x) { return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    for (; b; b >>= 1, a = Times2(a)) {
        if (b & 1) product ^= a;
    }
    return product;
}

struct Boxes {
    std::array<std::uint8_t, 256> forward{};
    std::array<std::uint8_t, 256> inverse{};

    Boxes() {
        for (int x = 0; x < 256; ++x) {
            std::uint8_t inverted = 0;
            for (int y = 1; y < 256 && x; ++y) {
                if (Multiply(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)) == 1) {
                    inverted = static_cast<std::uint8_t>(y);
                    break;
                }
            }
            std::uint8_t s = inverted;
            for (int shift = 1; shift <= 4; ++shift) {
                s ^= static_cast<std::uint8_t>((inverted << shift) | (inverted >> (8 - shift)));
            }
            s ^= 0x63;
            forward[x] = s;
            inverse[s] = static_cast<std::uint8_t>(x);
        }
    }
};

const Boxes& SBoxes() {
    static const Boxes boxes;
    return boxes;
}

// Row r of a 32-byte block moves left by this many columns.
constexpr int SHIFTS[4] = {0, 1, 3, 4};
constexpr int COLUMNS = 8;

std::uint8_t& At(Rijndael256::Block& state, int row, int column) { return state[row + 4 * column]; }

void SubBytes(Rijndael256::Block& state, const std::array<std::uint8_t, 256>& box) {
    for (std::uint8_t& byte : state) byte = box[byte];
}

void ShiftRows(Rijndael256::Block& state, bool inverse) {
    const Rijndael256::Block old = state;
    for (int row = 1; row < 4; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const int from = (column + SHIFTS[row]) % COLUMNS;
            if (inverse) {
                state[row + 4 * from] = old[row + 4 * column];
            } else {
                state[row + 4 * column] = old[row + 4 * from];
            }
        }
    }
}

void MixColumns(Rijndael256::Block& state, bool inverse) {
    const std::uint8_t m[4] = {
        static_cast<std::uint8_t>(inverse ? 0x0e : 0x02), static_cast<std::uint8_t>(inverse ? 0x0b : 0x03),
        static_cast<std::uint8_t>(inverse ? 0x0d : 0x01), static_cast<std::uint8_t>(inverse ? 0x09 : 0x01)};
    for (int column = 0; column < COLUMNS; ++column) {
        std::uint8_t a[4];
        for (int row = 0; row < 4; ++row) a[row] = At(state, row, column);
        for (int row = 0; row < 4; ++row) {
            At(state, row, column) = Multiply(a[row], m[0]) ^ Multiply(a[(row + 1) % 4], m[1]) ^
                                     Multiply(a[(row + 2) % 4], m[2]) ^ Multiply(a[(row + 3) % 4], m[3]);
        }
    }
}

}  // namespace

Rijndael256::Rijndael256(const Key& key) {
    const auto& box = SBoxes().forward;
    constexpr int KEY_WORDS = 8;
    std::copy(key.begin(), key.end(), _roundKeys.begin());
    std::uint8_t rcon = 1;
    for (int word = KEY_WORDS; word < COLUMNS * (ROUNDS + 1); ++word) {
        std::uint8_t temp[4];
        std::copy_n(&_roundKeys[4 * (word - 1)], 4, temp);
        if (word % KEY_WORDS == 0) {
            const std::uint8_t first = temp[0];
            temp[0] = box[temp[1]] ^ rcon;
            temp[1] = box[temp[2]];
            temp[2] = box[temp[3]];
            temp[3] = box[first];
            rcon = Times2(rcon);
        } else if (word % KEY_WORDS == 4) {
            for (std::uint8_t& byte : temp) byte = box[byte];
        }
        for (int i = 0; i < 4; ++i) _roundKeys[4 * word + i] = _roundKeys[4 * (word - KEY_WORDS) + i] ^ temp[i];
    }
}

void Rijndael256::AddRoundKey(Block& state, int round) const {
    for (std::size_t i = 0; i < BLOCK; ++i) state[i] ^= _roundKeys[BLOCK * round + i];
}

void Rijndael256::EncryptBlock(Block& block) const {
    const auto& box = SBoxes().forward;
    AddRoundKey(block, 0);
    for (int round = 1; round <= ROUNDS; ++round) {
        SubBytes(block, box);
        ShiftRows(block, false);
        if (round < ROUNDS) MixColumns(block, false);
        AddRoundKey(block, round);
    }
}

void Rijndael256::DecryptBlock(Block& block) const {
    const auto& box = SBoxes().inverse;
    AddRoundKey(block, ROUNDS);
    for (int round = ROUNDS - 1; round >= 0; --round) {
        ShiftRows(block, true);
        SubBytes(block, box);
        AddRoundKey(block, round);
        if (round > 0) MixColumns(block, true);
    }
}

std::vector<std::uint8_t> Rijndael256::EncryptCbc(std::span<const std::uint8_t> plain, const Block& iv) const {
    const std::size_t padding = BLOCK - plain.size() % BLOCK;
    std::vector<std::uint8_t> out(plain.begin(), plain.end());
    out.insert(out.end(), padding, static_cast<std::uint8_t>(padding));
    Block chain = iv;
    for (std::size_t offset = 0; offset < out.size(); offset += BLOCK) {
        for (std::size_t i = 0; i < BLOCK; ++i) chain[i] ^= out[offset + i];
        EncryptBlock(chain);
        std::copy(chain.begin(), chain.end(), out.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    return out;
}

std::vector<std::uint8_t> Rijndael256::DecryptCbc(std::span<const std::uint8_t> cipher, const Block& iv) const {
    if (cipher.empty() || cipher.size() % BLOCK != 0) {
        throw FormatError("The cipher text is no whole number of 32-byte blocks.");
    }
    std::vector<std::uint8_t> out(cipher.size());
    Block previous = iv;
    for (std::size_t offset = 0; offset < cipher.size(); offset += BLOCK) {
        Block block;
        std::copy_n(cipher.begin() + static_cast<std::ptrdiff_t>(offset), BLOCK, block.begin());
        const Block encrypted = block;
        DecryptBlock(block);
        for (std::size_t i = 0; i < BLOCK; ++i) out[offset + i] = block[i] ^ previous[i];
        previous = encrypted;
    }
    const std::uint8_t padding = out.back();
    bool valid = padding >= 1 && padding <= BLOCK;
    for (std::size_t i = 0; valid && i < padding; ++i) valid = out[out.size() - 1 - i] == padding;
    if (!valid) throw FormatError("Padding is invalid and cannot be removed.");
    out.resize(out.size() - padding);
    return out;
}

}  // namespace backend

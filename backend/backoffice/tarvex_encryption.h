#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "backend/layer.h"

namespace backend {

/// Turns a text into Base64 of (salt, vector, cipher text) under the pass phrase of the settings, and back. The key is
/// PBKDF2 (HMAC-SHA1, 1000 rounds) of the pass phrase with a fresh salt; the cipher is Rijndael with 256-bit blocks
/// in CBC mode. Any thread may call.
class TarvexEncryption {
public:
    static constexpr int Keysize = 256;
    static constexpr int DerivationIterations = 1000;

    /// Failures are logged, then thrown: no pass phrase in the settings, text that is no cipher text of ours, a wrong
    /// pass phrase.
    static std::string Encrypt(const std::string& plainText);
    static std::string Decrypt(const std::string& cipherText);

    static std::array<std::uint8_t, 32> Generate256BitsOfRandomEntropy();
};

}  // namespace backend

#include "core/toolkit/base64.h"

#include <openssl/evp.h>

#include "engine/system/error.h"

namespace core {

std::string ToBase64(std::span<const std::uint8_t> bytes) {
    // The library ends the text with a zero, for which a string always has room.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::vector<std::uint8_t> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());

    std::vector<std::uint8_t> bytes(digits.size() / 4 * 3);
    if (digits.empty()) return bytes;
    // The library reads '=' as a zero wherever it stands.
    const bool wellPadded = digits.size() % 4 == 0 && padding <= 2 && (padding == 0 || digits.back() == '=');
    const auto* first = reinterpret_cast<const unsigned char*>(digits.data());
    if (!wellPadded || EVP_DecodeBlock(bytes.data(), first, static_cast<int>(digits.size())) != std::ssize(bytes)) {
        throw FormatError("The text is not valid Base64");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace core

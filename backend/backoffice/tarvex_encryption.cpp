#include "backend/backoffice/tarvex_encryption.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "backend/backoffice/rijndael256.h"
#include "core/toolkit/base64.h"
#include "core/toolkit/vessor_log.h"
#include "engine/system/settings.h"

namespace backend {
namespace {

constexpr std::size_t SIZE = TarvexEncryption::Keysize / 8;

Rijndael256::Key DeriveKey(std::span<const std::uint8_t> salt) {
    const std::string& passPhrase = Settings::Current().backend.cipherPassPhrase;
    if (passPhrase.empty()) throw Error("The string cipher is off: the settings give no backend.cipherPassPhrase.");
    Rijndael256::Key key;
    if (PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                               static_cast<int>(salt.size()), TarvexEncryption::DerivationIterations,
                               static_cast<int>(key.size()), key.data()) != 1) {
        throw Error("The key of the string cipher could not be derived.");
    }
    return key;
}

template <class F>
std::string Logged(F work) {
    try {
        return work();
    } catch (const std::exception& error) {
        VessorLog::LogError(std::string(error.what()));
        throw;
    }
}

}  // namespace

std::string TarvexEncryption::Encrypt(const std::string& plainText) {
    return Logged([&] {
        const auto salt = Generate256BitsOfRandomEntropy();
        const auto iv = Generate256BitsOfRandomEntropy();
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(plainText.data());
        const std::vector<std::uint8_t> cipher = Rijndael256(DeriveKey(salt)).EncryptCbc({bytes, plainText.size()}, iv);
        std::vector<std::uint8_t> whole(salt.begin(), salt.end());
        whole.insert(whole.end(), iv.begin(), iv.end());
        whole.insert(whole.end(), cipher.begin(), cipher.end());
        return ToBase64(whole);
    });
}

std::string TarvexEncryption::Decrypt(const std::string& cipherText) {
    return Logged([&] {
        const std::vector<std::uint8_t> whole = FromBase64(cipherText);
        if (whole.size() < 2 * SIZE + Rijndael256::BLOCK) throw FormatError("The cipher text is too short.");
        Rijndael256::Block iv;
        std::copy_n(whole.begin() + SIZE, SIZE, iv.begin());
        const std::span<const std::uint8_t> salt(whole.data(), SIZE);
        const std::span<const std::uint8_t> body(whole.data() + 2 * SIZE, whole.size() - 2 * SIZE);
        const std::vector<std::uint8_t> plain = Rijndael256(DeriveKey(salt)).DecryptCbc(body, iv);
        return std::string(plain.begin(), plain.end());
    });
}

std::array<std::uint8_t, 32> TarvexEncryption::Generate256BitsOfRandomEntropy() {
    std::array<std::uint8_t, 32> bytes;
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw Error("No secure random bytes to be had.");
    return bytes;
}

}  // namespace backend

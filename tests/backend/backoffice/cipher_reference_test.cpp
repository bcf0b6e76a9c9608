// Our cipher against an outside implementation of it. That library is not co-installable for another processor, so
// this test is built for the host only.
#include <mcrypt.h>
#include <openssl/evp.h>

#include "backend/backoffice/rijndael256.h"
#include "backend/backoffice/tarvex_encryption.h"
#include "core/toolkit/base64.h"
#include "tests/backend/backend_test.h"

namespace backend {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// The reference implementation, which pads nothing: whole blocks only.
Bytes Reference(bool encrypt, const Rijndael256::Key& key, const Rijndael256::Block& iv, Bytes data) {
    // The library takes these names as writable characters, so they are arrays and not literals.
    char algorithm[] = "rijndael-256", mode[] = "cbc";
    MCRYPT module = mcrypt_module_open(algorithm, nullptr, mode, nullptr);
    EXPECT_NE(module, nullptr);
    // The set-up call takes pointers to writable memory, so it gets copies and the caller's key
    // and vector stay as they were.
    Rijndael256::Key keyCopy = key;
    Rijndael256::Block ivCopy = iv;
    EXPECT_EQ(mcrypt_generic_init(module, keyCopy.data(), 32, ivCopy.data()), 0);
    const int length = static_cast<int>(data.size());
    // Works in place on data, which was passed by value, so the caller's bytes are left alone.
    EXPECT_EQ(encrypt ? mcrypt_generic(module, data.data(), length) : mdecrypt_generic(module, data.data(), length), 0);
    mcrypt_generic_deinit(module);
    mcrypt_module_close(module);
    return data;
}

/// The key of a cipher text, by its salt.
int DeriveKey(const Bytes& whole, Rijndael256::Key& key) {
    // The salt is the first 32 bytes of the whole text, so whole must hold at least those. The
    // result is 1 on success, as OpenSSL gives it.
    const std::string passPhrase = Settings::Current().backend.cipherPassPhrase;
    return PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), whole.data(), 32, 1000, 32,
                                  key.data());
}

// Fills an array with a pattern that can be repeated: a start of 1 gives 7, 14, 21 and so on, cut
// to a byte, so that 259 becomes 3. A misplaced byte then shows.
template <class A>
A Counting(int start) {
    A bytes{};
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(start++ * 7);
    return bytes;
}

class CipherReferenceTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        Settings::Current().backend.cipherPassPhrase = "0123456789abcdefghijklmnopqrstuv";
    }
};

TEST_F(CipherReferenceTest, OurRijndaelAgreesWithTheReferenceBothWays) {
    const auto key = Counting<Rijndael256::Key>(1);
    const auto iv = Counting<Rijndael256::Block>(40);
    const Rijndael256 cipher(key);
    for (const std::string& text :
         {std::string(), std::string("abc"), std::string(32, 'x'), std::string(100, '\xe9')}) {
        const Bytes plain(text.begin(), text.end());
        const Bytes ours = cipher.EncryptCbc(plain, iv);
        // There is always padding, even after a full block: 0 and 3 bytes give 32, 32 give 64, and
        // 100 give 128.
        ASSERT_EQ(ours.size(), (plain.size() / 32 + 1) * 32);
        Bytes padded = plain;
        // The reference pads nothing, so the padding is made here. Each added byte holds the
        // number of bytes added: "abc" gets 29 bytes of value 29.
        padded.insert(padded.end(), ours.size() - plain.size(), static_cast<std::uint8_t>(ours.size() - plain.size()));
        EXPECT_EQ(Reference(true, key, iv, padded), ours) << text.size();
        EXPECT_EQ(cipher.DecryptCbc(Reference(true, key, iv, padded), iv), plain) << text.size();
        EXPECT_EQ(Reference(false, key, iv, ours), padded);
    }
}

// Takes the text apart without our decryption, so a change of the layout shows here even if our
// own two directions still agree: 32 bytes of salt, 32 of initial vector, then the cipher text.
TEST_F(CipherReferenceTest, TheSaltAndVectorTravelInFrontOfTheCipherText) {
    const Bytes whole = core::FromBase64(TarvexEncryption::Encrypt("secret message"));
    Rijndael256::Key key;
    ASSERT_EQ(DeriveKey(whole, key), 1);
    Rijndael256::Block iv;
    std::copy_n(whole.begin() + 32, 32, iv.begin());
    const Bytes plain = Reference(false, key, iv, Bytes(whole.begin() + 64, whole.end()));
    // The message has 14 characters. The other 18 bytes of the block are padding, which the
    // reference leaves in place.
    EXPECT_EQ(std::string(plain.begin(), plain.begin() + 14), "secret message");
}

}  // namespace
}  // namespace backend

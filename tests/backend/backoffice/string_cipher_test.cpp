#include "backend/backoffice/tarvex_encryption.h"
#include "core/toolkit/base64.h"
#include "tests/backend/backend_test.h"

namespace backend {
namespace {

using Bytes = std::vector<std::uint8_t>;

class StringCipherTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        Settings::Current().backend.cipherPassPhrase = "0123456789abcdefghijklmnopqrstuv";
    }
};

TEST_F(StringCipherTest, EachEncryptionIsFreshAndComesBack) {
    const std::string text = "Ünïcødé ✓ 塔";
    const std::string first = TarvexEncryption::Encrypt(text);
    const std::string second = TarvexEncryption::Encrypt(text);
    EXPECT_NE(first, second);
    EXPECT_EQ(TarvexEncryption::Decrypt(first), text);
    EXPECT_EQ(TarvexEncryption::Decrypt(second), text);

    EXPECT_EQ(TarvexEncryption::Encrypt("").size(), 128u);
    EXPECT_EQ(TarvexEncryption::Encrypt("abc").size(), 128u);
    EXPECT_EQ(core::FromBase64(TarvexEncryption::Encrypt(std::string(32, 'a'))).size(), 128u);
}

TEST_F(StringCipherTest, BadInputIsLoggedAndThrown) {
    const std::string good = TarvexEncryption::Encrypt("x");

    // "x" fills one block with 31 bytes of padding worth 31. In the chained mode the initial vector's last byte goes
    // straight into the padding's last byte, so flipping it by 31 leaves a padding of 0, which no text has.
    Bytes tampered = core::FromBase64(good);
    tampered[2 * 32 - 1] ^= 31;
    const std::string shortText = core::ToBase64(Bytes(95, 1));
    for (const std::string& bad : {std::string("not base64 !"), shortText, core::ToBase64(Bytes(100, 1))}) {
        EXPECT_ANY_THROW(TarvexEncryption::Decrypt(bad));
    }
    EXPECT_THROW(TarvexEncryption::Decrypt(core::ToBase64(tampered)), FormatError);
    EXPECT_EQ(TakeProblems().size(), 4u);
    EXPECT_EQ(TarvexEncryption::Decrypt(good), "x");

    // The text carries no check of its own, so another pass phrase is refused only when its garbage happens to end
    // in no valid padding. Either way the text never comes back, and a refusal is logged.
    Settings::Current().backend.cipherPassPhrase = "another pass phrase of 32 chars!";
    int refused = 0;
    for (int i = 0; i < 8; ++i) {
        try {
            EXPECT_NE(TarvexEncryption::Decrypt(good), "x");
        } catch (const FormatError&) {
            ++refused;
        }
    }
    EXPECT_EQ(TakeProblems().size(), static_cast<std::size_t>(refused));

    Settings::Current().backend.cipherPassPhrase.clear();
    EXPECT_THROW(TarvexEncryption::Encrypt("x"), Error);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("backend.cipherPassPhrase")));
}

}  // namespace
}  // namespace backend

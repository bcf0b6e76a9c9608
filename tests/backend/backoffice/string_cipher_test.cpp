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
    const std::string shortText = core::ToBase64(Bytes(95, 1));
    for (const std::string& bad : {std::string("not base64 !"), shortText, core::ToBase64(Bytes(100, 1))}) {
        EXPECT_ANY_THROW(TarvexEncryption::Decrypt(bad));
    }
    Settings::Current().backend.cipherPassPhrase = "another pass phrase of 32 chars!";
    EXPECT_THROW(TarvexEncryption::Decrypt(good), FormatError);
    EXPECT_EQ(TakeProblems().size(), 4u);

    Settings::Current().backend.cipherPassPhrase.clear();
    EXPECT_THROW(TarvexEncryption::Encrypt("x"), Error);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("backend.cipherPassPhrase")));
}

}  // namespace
}  // namespace backend

#include "analytics/pubsub/service_account_key.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/pkcs7.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

#include <cstdint>
#include <mutex>
#include <optional>

#include "engine/system/data_folder.h"
#include "engine/system/error.h"

namespace analytics {
namespace {

/// Key files made by the cloud console still use RC2 and triple DES, which OpenSSL 3 keeps in its legacy provider.
/// Loading that one alone would hide the default, so both are loaded, once, for the whole process.
void LoadLegacyCiphers() {
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        OSSL_PROVIDER_load(nullptr, "legacy");
        OSSL_PROVIDER_load(nullptr, "default");
        ERR_clear_error();
    });
}

template <class T, void (*Free)(T*)>
struct Freeing {
    void operator()(T* held) const { Free(held); }
};

void FreeCertificates(STACK_OF(X509) * certificates) { sk_X509_pop_free(certificates, X509_free); }

/// Empty for a count that is no whole number from 1 up.
std::optional<std::int64_t> CountOf(const ASN1_INTEGER* count) {
    std::int64_t value = 0;
    if (!count || ASN1_INTEGER_get_int64(&value, count) != 1 || value < 1) return std::nullopt;
    return value;
}

/// The judgement of one count: empty when it may be run.
std::optional<std::string> Judge(const ASN1_INTEGER* count, std::string_view what) {
    const std::optional<std::int64_t> value = CountOf(count);
    if (!value) return fmt::format("is damaged: the iteration count of its {} is no positive number.", what);
    if (*value <= ServiceAccountKey::MAX_ITERATIONS) return std::nullopt;
    return fmt::format("asks {} iterations for its {}, more than the {} that a key file may ask: it is not opened.",
                       *value, what, ServiceAccountKey::MAX_ITERATIONS);
}

/// The iterations of a password-based cipher: PBES2 with PBKDF2, or the PKCS#5 and PKCS#12 ciphers of old.
std::optional<std::string> JudgeCipher(const X509_ALGOR* algorithm, std::string_view what) {
    if (!algorithm) return fmt::format("is damaged: its {} names no cipher.", what);
    const ASN1_OBJECT* oid = nullptr;
    int parameterType = 0;
    const void* parameter = nullptr;
    X509_ALGOR_get0(&oid, &parameterType, &parameter, algorithm);
    const auto* parameters = parameterType == V_ASN1_SEQUENCE ? algorithm->parameter : nullptr;
    if (!parameters) return fmt::format("is damaged: the cipher of its {} has no parameters.", what);
    if (OBJ_obj2nid(oid) != NID_pbes2) {
        const std::unique_ptr<PBEPARAM, Freeing<PBEPARAM, PBEPARAM_free>> pbe(
            static_cast<PBEPARAM*>(ASN1_TYPE_unpack_sequence(ASN1_ITEM_rptr(PBEPARAM), parameters)));
        ERR_clear_error();
        if (!pbe) return fmt::format("is damaged: the cipher of its {} cannot be read.", what);
        return Judge(pbe->iter, what);
    }
    const std::unique_ptr<PBE2PARAM, Freeing<PBE2PARAM, PBE2PARAM_free>> pbes2(
        static_cast<PBE2PARAM*>(ASN1_TYPE_unpack_sequence(ASN1_ITEM_rptr(PBE2PARAM), parameters)));
    ERR_clear_error();
    if (!pbes2 || !pbes2->keyfunc) return fmt::format("is damaged: the cipher of its {} cannot be read.", what);
    // A derivation of another kind would be run with costs of its own, unjudged.
    if (OBJ_obj2nid(pbes2->keyfunc->algorithm) != NID_id_pbkdf2 || !pbes2->keyfunc->parameter ||
        pbes2->keyfunc->parameter->type != V_ASN1_SEQUENCE) {
        return fmt::format("derives the key of its {} otherwise than by PBKDF2: it is not opened.", what);
    }
    const std::unique_ptr<PBKDF2PARAM, Freeing<PBKDF2PARAM, PBKDF2PARAM_free>> pbkdf2(
        static_cast<PBKDF2PARAM*>(ASN1_TYPE_unpack_sequence(ASN1_ITEM_rptr(PBKDF2PARAM), pbes2->keyfunc->parameter)));
    ERR_clear_error();
    if (!pbkdf2) return fmt::format("is damaged: the cipher of its {} cannot be read.", what);
    return Judge(pbkdf2->iter, what);
}

void FreeBags(STACK_OF(PKCS12_SAFEBAG) * bags) { sk_PKCS12_SAFEBAG_pop_free(bags, PKCS12_SAFEBAG_free); }
void FreeSafes(STACK_OF(PKCS7) * safes) { sk_PKCS7_pop_free(safes, PKCS7_free); }

std::optional<std::string> JudgeBags(const STACK_OF(PKCS12_SAFEBAG) * bags, int depth) {
    for (int i = 0; i < sk_PKCS12_SAFEBAG_num(bags); ++i) {
        const PKCS12_SAFEBAG* bag = sk_PKCS12_SAFEBAG_value(bags, i);
        if (PKCS12_SAFEBAG_get_nid(bag) == NID_pkcs8ShroudedKeyBag) {
            const X509_ALGOR* algorithm = nullptr;
            X509_SIG_get0(PKCS12_SAFEBAG_get0_pkcs8(bag), &algorithm, nullptr);
            if (auto fault = JudgeCipher(algorithm, "private key")) return fault;
        } else if (PKCS12_SAFEBAG_get_nid(bag) == NID_safeContentsBag) {
            // Bags in bags, as deep as a real file never goes.
            if (depth >= 4) return std::string("is damaged: its bags are nested too deep.");
            if (auto fault = JudgeBags(PKCS12_SAFEBAG_get0_safes(bag), depth + 1)) return fault;
        }
    }
    return std::nullopt;
}

/// The password that opens the MAC, as OpenSSL tries it: an empty one may also be none at all. Null with `opens` false
/// when none does.
const char* PasswordOfMac(PKCS12* container, const std::string& password, bool& opens) {
    opens = true;
    if (!PKCS12_mac_present(container)) return password.c_str();
    if (PKCS12_verify_mac(container, password.c_str(), -1) == 1) return password.c_str();
    if (password.empty() && PKCS12_verify_mac(container, nullptr, 0) == 1) return nullptr;
    opens = false;
    return nullptr;
}

/// Judges every iteration count of the file before OpenSSL runs it, and throws `FormatError` for a file whose MAC or
/// cipher would cost more than a key file may ask, whose counts cannot be read, or that the password does not open.
/// Each count is a loop of hashing that OpenSSL runs to its end once begun, and a file of two kilobytes can ask for
/// minutes of it. Answers the password as OpenSSL is to be given it.
const char* Inspect(PKCS12* container, const std::string& password, std::string_view subject,
                    const std::stop_token& stop) {
    const auto fail = [subject](const std::string& fault) { return FormatError(fmt::format("{} {}", subject, fault)); };
    const auto giveUpIfAsked = [&] {
        if (stop.stop_requested()) throw Error(fmt::format("{} was left unopened: the game is quitting.", subject));
    };
    if (PKCS12_mac_present(container)) {
        const ASN1_INTEGER* iterations = nullptr;
        PKCS12_get0_mac(nullptr, nullptr, nullptr, &iterations, container);
        // One round when the file does not say.
        if (iterations) {
            if (auto fault = Judge(iterations, "MAC")) throw fail(*fault);
        }
    }
    giveUpIfAsked();
    bool opens = false;
    const char* used = PasswordOfMac(container, password, opens);
    ERR_clear_error();
    // Which of the two cannot be told: a file changed after it was made fails its MAC as a wrong password does.
    if (!opens) {
        throw fail(
            "does not open with the settings' KeyFilePassword: its MAC does not match, so the password is "
            "wrong or the file was changed after it was made.");
    }

    const std::unique_ptr<STACK_OF(PKCS7), Freeing<STACK_OF(PKCS7), FreeSafes>> safes(
        PKCS12_unpack_authsafes(container));
    ERR_clear_error();
    if (!safes) throw fail("is damaged: its contents cannot be read.");
    for (int i = 0; i < sk_PKCS7_num(safes.get()); ++i) {
        PKCS7* safe = sk_PKCS7_value(safes.get(), i);
        const int kind = OBJ_obj2nid(safe->type);
        std::unique_ptr<STACK_OF(PKCS12_SAFEBAG), Freeing<STACK_OF(PKCS12_SAFEBAG), FreeBags>> bags;
        if (kind == NID_pkcs7_data) {
            bags.reset(PKCS12_unpack_p7data(safe));
        } else if (kind == NID_pkcs7_encrypted) {
            const PKCS7_ENCRYPT* encrypted = safe->d.encrypted;
            if (!encrypted || !encrypted->enc_data) throw fail("is damaged: its contents cannot be read.");
            if (auto fault = JudgeCipher(encrypted->enc_data->algorithm, "certificates")) throw fail(*fault);
            // Its bags are judged in their turn once the password has opened them.
            giveUpIfAsked();
            bags.reset(PKCS12_unpack_p7encdata(safe, used, -1));
            ERR_clear_error();
            if (!bags) throw fail("is damaged, or does not open with the settings' KeyFilePassword.");
        } else {
            throw fail("is damaged: it holds contents of a kind that key files do not.");
        }
        ERR_clear_error();
        if (!bags) throw fail("is damaged: its bags cannot be read.");
        if (auto fault = JudgeBags(bags.get(), 0)) throw fail(*fault);
    }
    giveUpIfAsked();
    return used;
}

}  // namespace

struct ServiceAccountKey::Key {
    std::unique_ptr<EVP_PKEY, Freeing<EVP_PKEY, EVP_PKEY_free>> key;
};

ServiceAccountKey::ServiceAccountKey(std::unique_ptr<Key> key) : _key(std::move(key)) {}
ServiceAccountKey::~ServiceAccountKey() = default;

std::shared_ptr<ServiceAccountKey> ServiceAccountKey::Open(std::span<const std::uint8_t> bytes,
                                                           const std::string& password, std::stop_token stop) {
    return Open(bytes, password, "The key file", stop);
}

std::shared_ptr<ServiceAccountKey> ServiceAccountKey::Open(std::span<const std::uint8_t> bytes,
                                                           const std::string& password, std::string_view subject,
                                                           const std::stop_token& stop) {
    LoadLegacyCiphers();
    const unsigned char* start = bytes.data();
    const std::unique_ptr<PKCS12, Freeing<PKCS12, PKCS12_free>> container(
        d2i_PKCS12(nullptr, &start, static_cast<long>(bytes.size())));
    ERR_clear_error();
    if (!container) throw FormatError(fmt::format("{} is damaged: it is no PKCS#12 container.", subject));
    // Each count is judged before anything runs it.
    const char* used = Inspect(container.get(), password, subject, stop);

    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    STACK_OF(X509)* authorities = nullptr;
    const bool opened = PKCS12_parse(container.get(), used, &key, &certificate, &authorities) == 1;
    ERR_clear_error();
    X509_free(certificate);
    FreeCertificates(authorities);
    auto held = std::make_unique<Key>();
    held->key.reset(key);
    if (!opened) {
        throw FormatError(fmt::format("{} is damaged, or does not open with the settings' KeyFilePassword.", subject));
    }
    if (!key) throw FormatError(fmt::format("{} holds no private key.", subject));
    if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) throw FormatError(fmt::format("{} holds no RSA key.", subject));
    return std::shared_ptr<ServiceAccountKey>(new ServiceAccountKey(std::move(held)));
}

std::shared_ptr<ServiceAccountKey> ServiceAccountKey::Load(const std::filesystem::path& file,
                                                           const std::string& password, std::stop_token stop) {
    // A key of a few kilobytes; what the settings point at is not trusted to be one, or to end.
    constexpr std::size_t MAX_BYTES = 1 << 20;
    std::string text;
    try {
        text = ReadBoundedFile(file, MAX_BYTES);
    } catch (const Error& error) {
        throw Error(fmt::format("The key file {} cannot be read: it {}.", file.string(), error.what()));
    }
    return Open(std::vector<std::uint8_t>(text.begin(), text.end()), password,
                fmt::format("The key file {}", file.string()), stop);
}

std::vector<std::uint8_t> ServiceAccountKey::SignSha256(std::string_view data) const {
    const std::unique_ptr<EVP_MD_CTX, Freeing<EVP_MD_CTX, EVP_MD_CTX_free>> context(EVP_MD_CTX_new());
    std::size_t length = 0;
    const auto* input = reinterpret_cast<const unsigned char*>(data.data());
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, _key->key.get()) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &length, input, data.size()) != 1) {
        ERR_clear_error();
        throw Error("The assertion cannot be signed.");
    }
    std::vector<std::uint8_t> signature(length);
    if (EVP_DigestSign(context.get(), signature.data(), &length, input, data.size()) != 1) {
        ERR_clear_error();
        throw Error("The assertion cannot be signed.");
    }
    signature.resize(length);
    return signature;
}

}  // namespace analytics

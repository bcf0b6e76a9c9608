#include "analytics/pubsub/service_account_key.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

#include <mutex>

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

}  // namespace

struct ServiceAccountKey::Key {
    std::unique_ptr<EVP_PKEY, Freeing<EVP_PKEY, EVP_PKEY_free>> key;
};

ServiceAccountKey::ServiceAccountKey(std::unique_ptr<Key> key) : _key(std::move(key)) {}
ServiceAccountKey::~ServiceAccountKey() = default;

std::shared_ptr<ServiceAccountKey> ServiceAccountKey::Open(std::span<const std::uint8_t> bytes,
                                                           const std::string& password) {
    LoadLegacyCiphers();
    const unsigned char* start = bytes.data();
    const std::unique_ptr<PKCS12, Freeing<PKCS12, PKCS12_free>> container(
        d2i_PKCS12(nullptr, &start, static_cast<long>(bytes.size())));
    ERR_clear_error();
    if (!container) throw FormatError("The key file is no PKCS#12 container.");

    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    STACK_OF(X509)* authorities = nullptr;
    const bool opened = PKCS12_parse(container.get(), password.c_str(), &key, &certificate, &authorities) == 1;
    ERR_clear_error();
    X509_free(certificate);
    FreeCertificates(authorities);
    auto held = std::make_unique<Key>();
    held->key.reset(key);
    if (!opened || !key) throw FormatError("The key file cannot be opened with its password.");
    if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) throw FormatError("The key file holds no RSA key.");
    return std::shared_ptr<ServiceAccountKey>(new ServiceAccountKey(std::move(held)));
}

std::shared_ptr<ServiceAccountKey> ServiceAccountKey::Load(const std::filesystem::path& file,
                                                           const std::string& password) {
    // A key of a few kilobytes; what the settings point at is not trusted to be one, or to end.
    constexpr std::size_t MAX_BYTES = 1 << 20;
    std::string text;
    try {
        text = ReadBoundedFile(file, MAX_BYTES);
    } catch (const Error& error) {
        throw Error(fmt::format("The key file cannot be read: it {}.", error.what()));
    }
    return Open(std::vector<std::uint8_t>(text.begin(), text.end()), password);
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

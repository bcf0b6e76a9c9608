/*
 * Plays the token and the publish endpoint of Google Cloud Pub/Sub on a `LoopbackServer`, for a
 * service account whose key is made on the spot. A test writes the key file and the settings; the
 * client then sends a signed assertion to `Token`, gets a bearer token for it and shows that to
 * `Publish`, which keeps the messages. The setters change how the two answer, for outages and
 * refusals. Handlers run on the server's threads while the test asks from its own, so `_mutex`
 * guards the switches and the records. An assertion or a body that does not hold up is answered
 * with an error and also noted in `_faults`.
 */
#include "tests/support/pubsub_server.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <fstream>

#include "engine/types/json_value.h"

namespace engine {
namespace {

constexpr const char* TOKEN_PATH = "/oauth2/v4/token";
constexpr const char* SCOPE_PATH = "/auth/pubsub";

std::vector<unsigned char> FromBase64Url(std::string text) {
    // Base64Url has "-" and "_" for "+" and "/" and leaves out the padding, while
    // `EVP_DecodeBlock` wants the plain form in groups of four: "QQ" becomes "QQ==".
    for (char& c : text) c = c == '-' ? '+' : c == '_' ? '/' : c;
    while (text.size() % 4 != 0) text += '=';
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0) throw FormatError("bad Base64Url");
    // `EVP_DecodeBlock` counts the padding as zero bytes: "QQ==" gives a length of 3, of which two
    // are cut off again, leaving the single byte "A".
    std::size_t padding = 0;
    for (auto at = text.rbegin(); at != text.rend() && *at == '='; ++at) ++padding;
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

std::string TextOf(const std::vector<unsigned char>& bytes) { return {bytes.begin(), bytes.end()}; }

/// The container's bytes, as a key file holds them; it is freed.
std::string Written(PKCS12* container) {
    unsigned char* bytes = nullptr;
    // Given a null pointer, OpenSSL allocates the buffer itself, so it has to go back through
    // `OPENSSL_free`.
    const int length = i2d_PKCS12(container, &bytes);
    std::string file(reinterpret_cast<char*>(bytes), static_cast<std::size_t>(std::max(length, 0)));
    OPENSSL_free(bytes);
    PKCS12_free(container);
    return file;
}

}  // namespace

// The service account's key pair with a certificate for it. Key files are made from the same key
// that `Verify` checks with, so an assertion passes only if it was signed with the key from such a
// file.
struct PubSubServer::Keys {
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;

    Keys() {
        // Making RC2 and triple DES key files needs the old ciphers too.
        OSSL_PROVIDER_load(nullptr, "legacy");
        // Once a provider is loaded by hand, OpenSSL no longer loads the default one by itself,
        // and RSA and SHA-256 would be missing.
        OSSL_PROVIDER_load(nullptr, "default");
        key = EVP_RSA_gen(2048);
        certificate = X509_new();
        // Versions are counted from zero here, so 2 stands for X.509 version 3.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600L * 24 * 365 * 10);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(EMAIL), -1, -1, 0);
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
    }
    ~Keys() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }

    std::string KeyFile(KeyFile kind, const std::string& password) const {
        const bool legacy = kind == KeyFile::LEGACY;
        // Zeros leave the ciphers and the iteration count to OpenSSL's defaults. A legacy file has
        // triple DES for the key and 40-bit RC2 for the certificate.
        PKCS12* container =
            PKCS12_create(password.c_str(), "privatekey", key, certificate, nullptr,
                          legacy ? NID_pbe_WithSHA1And3_Key_TripleDES_CBC : 0,
                          legacy ? NID_pbe_WithSHA1And40BitRC2_CBC : 0, legacy ? 2048 : 0, legacy ? 1 : 0, 0);
        if (!container) throw Error("The test's key file cannot be made.");
        return Written(container);
    }

    // Makes a file whose three iteration counts can differ. The container is first made with the
    // key alone and, through the -1, without a MAC; then it is taken apart, given the certificate
    // in a safe of its own, and packed again.
    std::string KeyFile(int keyIterations, int certificateIterations, int macIterations,
                        const std::string& password) const {
        // PKCS12_create takes one count for both ciphers: the certificates are added on their own.
        PKCS12* container =
            PKCS12_create(password.c_str(), "privatekey", key, nullptr, nullptr, 0, 0, keyIterations, -1, 0);
        if (!container) throw Error("The test's key file cannot be made.");
        STACK_OF(PKCS7)* safes = PKCS12_unpack_authsafes(container);
        STACK_OF(PKCS12_SAFEBAG)* bags = nullptr;
        PKCS12_add_cert(&bags, certificate);
        // A certificate count of 0 leaves the certificate unencrypted, which OpenSSL takes as
        // cipher -1. The count passed on is then 1, but no cipher uses it.
        PKCS12_add_safe(&safes, bags, certificateIterations > 0 ? NID_aes_256_cbc : -1,
                        std::max(certificateIterations, 1), password.c_str());
        sk_PKCS12_SAFEBAG_pop_free(bags, PKCS12_SAFEBAG_free);
        PKCS12_free(container);
        // This is a new container that holds both safes; the first one and the list are freed
        // around it.
        container = PKCS12_add_safes(safes, 0);
        sk_PKCS7_pop_free(safes, PKCS7_free);
        // The MAC comes last because it covers both safes. It is derived from the password, so a
        // reader can tell a wrong one by it.
        if (!container || PKCS12_set_mac(container, password.c_str(), -1, nullptr, 0, macIterations, nullptr) != 1) {
            throw Error("The test's key file cannot be made.");
        }
        return Written(container);
    }

    bool Verify(const std::string& input, const std::vector<unsigned char>& signature) const {
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        const bool good = EVP_DigestVerifyInit(context, nullptr, EVP_sha256(), nullptr, key) == 1 &&
                          EVP_DigestVerify(context, signature.data(), signature.size(),
                                           reinterpret_cast<const unsigned char*>(input.data()), input.size()) == 1;
        EVP_MD_CTX_free(context);
        // A failed check leaves entries in the thread's OpenSSL error queue, where a later TLS
        // call on the same thread could take them for its own.
        ERR_clear_error();
        return good;
    }
};

PubSubServer::PubSubServer() : _keys(std::make_unique<Keys>()) {
    _http.Route(TOKEN_PATH, [this](const LoopbackServer::Request& request) { return Token(request); });
    // Takes in every project; `Publish` itself answers 404 for any but `PROJECT`.
    _http.Route("/v1/projects/*", [this](const LoopbackServer::Request& request) { return Publish(request); });
}

PubSubServer::~PubSubServer() = default;

Settings PubSubServer::ForSettings(const std::filesystem::path& streamingAssetsDir) const {
    Settings settings;
    // The base and token addresses carry the user info and query of `UseAddressSecrets`, the scope
    // does not. `CheckAssertion` expects the same of the audience and the scope.
    settings.pubsub = {.PubSubBaseUrl = AddressOf(),
                       .ProjectId = PROJECT,
                       .TokenUrl = AddressOf(TOKEN_PATH),
                       .PubSubScope = _http.Url(SCOPE_PATH),
                       .ServiceAccountEmail = EMAIL,
                       .KeyFilePassword = PASSWORD};
    settings.streamingAssetsDir = streamingAssetsDir;
    settings.caFile = _http.CaFile();
    return settings;
}

// Changes only the three parts of the current settings that concern this server, and leaves the
// test's others as they are.
void PubSubServer::Install(const std::filesystem::path& streamingAssetsDir, KeyFile kind) const {
    WriteKeyFile(streamingAssetsDir, kind);
    const Settings settings = ForSettings(streamingAssetsDir);
    Settings::Current().pubsub = settings.pubsub;
    Settings::Current().streamingAssetsDir = settings.streamingAssetsDir;
    Settings::Current().caFile = settings.caFile;
}

void PubSubServer::WriteKeyFile(const std::filesystem::path& streamingAssetsDir, KeyFile kind,
                                const std::string& password) const {
    std::filesystem::create_directories(streamingAssetsDir / "PubSubGCP");
    std::filesystem::path file = streamingAssetsDir / "PubSubGCP" / PROJECT;
    // Appended rather than set with `replace_extension`, which would cut off the end of a project
    // name that has a dot in it.
    file += ".p12";
    std::ofstream(file, std::ios::binary) << _keys->KeyFile(kind, password);
}

// Call it before the settings are made: they hold the addresses as they were then, while
// `CheckAssertion` compares the audience with the present one.
void PubSubServer::UseAddressSecrets(std::string userInfo, std::string query) {
    const std::scoped_lock lock(_mutex);
    _userInfo = std::move(userInfo);
    _query = std::move(query);
}

std::string PubSubServer::AddressOf(std::string_view path) const {
    std::string url = _http.Url(path);
    if (!_userInfo.empty()) url.insert(url.find("://") + 3, _userInfo + "@");
    if (!_query.empty()) url += "?" + _query;
    return url;
}

std::string PubSubServer::MakeKeyFile(int keyIterations, int certificateIterations, int macIterations,
                                      const std::string& password) const {
    return _keys->KeyFile(keyIterations, certificateIterations, macIterations, password);
}

// Unlike `Install`, this leaves the current settings alone: the same values go into a JSON file,
// with the key file in a folder beside it.
std::filesystem::path PubSubServer::WriteSettingsFile(const std::filesystem::path& folder) const {
    WriteKeyFile(folder / "assets");
    const Settings settings = ForSettings(folder / "assets");
    const JsonValue json =
        JsonValue::Members{{"pubsub", JsonValue::Members{{"PubSubBaseUrl", settings.pubsub.PubSubBaseUrl},
                                                         {"ProjectId", settings.pubsub.ProjectId},
                                                         {"TokenUrl", settings.pubsub.TokenUrl},
                                                         {"PubSubScope", settings.pubsub.PubSubScope},
                                                         {"ServiceAccountEmail", settings.pubsub.ServiceAccountEmail},
                                                         {"KeyFilePassword", settings.pubsub.KeyFilePassword}}},
                           {"streamingAssetsDir", settings.streamingAssetsDir.string()},
                           {"caFile", settings.caFile.string()}};
    const std::filesystem::path file = folder / "settings.json";
    std::ofstream(file) << json.Dump();
    return file;
}

// Both handlers look at this first, so while it is set a request gets 503 and leaves no token,
// message or fault behind.
void PubSubServer::SetFailing(bool failing) {
    const std::scoped_lock lock(_mutex);
    _failing = failing;
}

void PubSubServer::SetRefusingTokens(bool refusing) {
    const std::scoped_lock lock(_mutex);
    _refusing = refusing;
    // Accepting again also lifts the limit of `RefuseTokensAfter`, so one call ends both kinds of
    // refusal.
    if (!refusing) _refusingAfter.reset();
}

// The limit counts all tokens issued so far, not those from now on: when two are out, a limit of 2
// refuses the very next request.
void PubSubServer::RefuseTokensAfter(int issued) {
    const std::scoped_lock lock(_mutex);
    _refusingAfter = issued;
}

// While a reply is set, it is sent without a look at the assertion. An empty optional brings back
// the usual answers.
void PubSubServer::SetTokenReply(std::optional<LoopbackServer::Reply> reply) {
    const std::scoped_lock lock(_mutex);
    _tokenReply = std::move(reply);
}

// The predicate runs on a server thread with `_mutex` held, so it should not call the methods here
// that take it.
void PubSubServer::SetRefusing(std::function<bool(const Message&)> refuse) {
    const std::scoped_lock lock(_mutex);
    _refuse = std::move(refuse);
}

// Tokens already handed out get 401 from now on. The count of issued tokens goes on, so no old
// token comes back under the same text.
void PubSubServer::ExpireTokens() {
    const std::scoped_lock lock(_mutex);
    _validTokens.clear();
}

// In order of arrival; an empty topic stands for all of them.
std::vector<PubSubServer::Message> PubSubServer::Messages(std::string_view topic) const {
    const std::scoped_lock lock(_mutex);
    std::vector<Message> found;
    std::ranges::copy_if(_messages, std::back_inserter(found),
                         [&](const Message& each) { return topic.empty() || each.topic == topic; });
    return found;
}

std::vector<std::string> PubSubServer::EventNames() const {
    std::vector<std::string> names;
    for (const Message& message : Messages("user_event")) names.push_back(message.At("name"));
    return names;
}

int PubSubServer::TokensIssued() const {
    const std::scoped_lock lock(_mutex);
    return _issued;
}

int PubSubServer::Unauthorised() const {
    const std::scoped_lock lock(_mutex);
    return _unauthorised;
}

std::vector<std::string> PubSubServer::Faults() const {
    const std::scoped_lock lock(_mutex);
    return _faults;
}

std::pair<std::int64_t, std::int64_t> PubSubServer::LastClaimTimes() const {
    const std::scoped_lock lock(_mutex);
    return _claimTimes;
}

// Gives what is wrong with the assertion, or an empty text when it holds. Unreadable Base64 or
// JSON throws, which `Token` turns into a fault. The caller must hold `_mutex`, as the claim times
// are written here.
std::string PubSubServer::CheckAssertion(const std::string& assertion) {
    const std::size_t first = assertion.find('.');
    // Without a first dot, `first + 1` wraps round to 0 and this search finds none either.
    const std::size_t second = assertion.find('.', first + 1);
    if (first == std::string::npos || second == std::string::npos) return "the assertion has no three parts";
    const std::string header = TextOf(FromBase64Url(assertion.substr(0, first)));
    const std::string claimsText = TextOf(FromBase64Url(assertion.substr(first + 1, second - first - 1)));
    // Compared as text, so the order of the members and the absence of spaces count too.
    if (header != R"({"typ":"JWT","alg":"RS256"})") return "the header is " + header;
    // The signature covers the first two parts with the dot between them, still encoded as they
    // were sent.
    if (!_keys->Verify(assertion.substr(0, second), FromBase64Url(assertion.substr(second + 1)))) {
        return "the signature is not the service account's";
    }
    const JsonValue claims = JsonValue::Parse(claimsText);
    const std::vector<std::string> order{"iss", "scope", "aud", "iat", "exp"};
    std::vector<std::string> keys;
    for (const auto& [key, value] : claims.AsMembers()) keys.push_back(key);
    // Comparing the whole list of names catches a missing or an extra claim as well as a wrong
    // one.
    if (keys != order) return "the claims are " + claimsText;
    if (claims["iss"].AsText() != EMAIL || claims["scope"].AsText() != _http.Url(SCOPE_PATH) ||
        claims["aud"].AsText() != AddressOf(TOKEN_PATH)) {
        return "the claims name someone else: " + claimsText;
    }
    if (claims["exp"].AsInteger() - claims["iat"].AsInteger() != 3300) return "the lifetime is not 55 minutes";
    // Reached only when all checks have passed, so `LastClaimTimes` tells of the last good
    // assertion.
    _claimTimes = {claims["iat"].AsInteger(), claims["exp"].AsInteger()};
    return {};
}

LoopbackServer::Reply PubSubServer::Token(const LoopbackServer::Request& request) {
    const std::scoped_lock lock(_mutex);
    if (_failing) return {.status = 503, .body = "Service Unavailable"};
    if (_tokenReply) return *_tokenReply;
    if (request.method != "POST" || request.Field("grant_type") != "urn:ietf:params:oauth:grant-type:jwt-bearer") {
        _faults.push_back("a token request without the JWT-bearer grant");
        return {.status = 400, .body = R"({"error":"unsupported_grant_type"})"};
    }
    std::string fault;
    try {
        fault = CheckAssertion(request.Field("assertion").value_or(""));
    } catch (const std::exception& error) {
        fault = std::string("the assertion cannot be read: ") + error.what();
    }
    if (!fault.empty()) {
        _faults.push_back(fault);
        return {.status = 400, .body = R"({"error":"invalid_grant"})"};
    }
    // Refusal comes after the checks, so a faulty assertion is noted even while tokens are
    // refused.
    if (_refusing) return {.status = 400, .body = R"({"error":"invalid_grant","error_description":"refused"})"};
    // This refusal has the status 200 and simply lacks the "access_token".
    if (_refusingAfter && _issued >= *_refusingAfter) return {.body = R"({"token_type":"Bearer"})"};
    const std::string token = fmt::format("ya29.token-{}", ++_issued);
    _validTokens.push_back(token);
    return {.body = fmt::format(R"({{"access_token":"{}","expires_in":3599,"token_type":"Bearer"}})", token),
            .headers = {{"Content-Type", "application/json"}}};
}

LoopbackServer::Reply PubSubServer::Publish(const LoopbackServer::Request& request) {
    const std::scoped_lock lock(_mutex);
    if (_failing) return {.status = 503, .body = "Service Unavailable"};
    const std::string prefix = fmt::format("/v1/projects/{}/topics/", PROJECT);
    const std::string path = request.path;
    if (!path.starts_with(prefix) || !path.ends_with(":publish")) return {.status = 404};
    // The 8 is the length of ":publish": "user_event:publish" has 18 characters, which leaves the
    // 10 of "user_event".
    const std::string topic = path.substr(prefix.size(), path.size() - prefix.size() - 8);
    const std::string authorization = request.Header("Authorization").value_or("");
    // The 7 below is the length of "Bearer ". Only tokens issued since the last `ExpireTokens` are
    // still in the list.
    if (!authorization.starts_with("Bearer ") ||
        std::ranges::find(_validTokens, authorization.substr(7)) == _validTokens.end()) {
        ++_unauthorised;
        return {.status = 401, .body = R"({"error":{"code":401,"status":"UNAUTHENTICATED"}})"};
    }
    // Gathered aside and kept only once the whole batch is accepted, so a refused request leaves
    // nothing behind and sending it again makes no duplicates.
    std::vector<Message> arrived;
    try {
        const JsonValue body = JsonValue::Parse(request.body);
        if (body.AsMembers().size() != 1) throw FormatError("the body has more than \"messages\"");
        for (const JsonValue& message : body["messages"].AsArray()) {
            if (message.AsMembers().size() != 1) throw FormatError("a message has more than \"attributes\"");
            Message& taken = arrived.emplace_back(Message{topic, {}});
            for (const auto& [key, value] : message["attributes"].AsMembers()) taken.attributes[key] = value.AsText();
        }
    } catch (const std::exception& error) {
        _faults.push_back(std::string("a body that is not as Pub/Sub takes it: ") + error.what());
        return {.status = 400, .body = R"({"error":{"code":400,"status":"INVALID_ARGUMENT"}})"};
    }
    // One refused message turns the whole batch away, with the answer of an outage and without a
    // fault.
    if (_refuse && std::ranges::any_of(arrived, _refuse)) return {.status = 503, .body = "Service Unavailable"};
    std::string ids;
    // The ids go on from the messages already kept, so they are made before the new ones are
    // added: with 5 kept and 2 arriving, they are "5" and "6".
    for (std::size_t i = 0; i < arrived.size(); ++i) ids += fmt::format("{}\"{}\"", i ? "," : "", _messages.size() + i);
    _messages.insert(_messages.end(), arrived.begin(), arrived.end());
    return {.body = fmt::format(R"({{"messageIds":[{}]}})", ids), .headers = {{"Content-Type", "application/json"}}};
}

}  // namespace engine

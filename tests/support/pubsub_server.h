#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/settings.h"
#include "tests/support/loopback_server.h"

namespace engine {

/// Google's token endpoint and Pub/Sub for one project, on a loopback HTTPS server. It makes the service account's key
/// at run time, checks the signature and the claims of every assertion with the public half, and takes a publish only
/// with a token that it issued and has not withdrawn.
///
///     PubSubServer google;
///     google.Install(DataDir() / "assets");  // the settings, the key file and the authority
class PubSubServer {
public:
    /// How the key file is enciphered: as OpenSSL 3 does by default, or as the cloud console long did.
    enum class KeyFile { CURRENT, LEGACY };

    struct Message {
        /// "user_event" or "user_property".
        std::string topic;
        std::map<std::string, std::string> attributes;

        std::string At(const std::string& key) const {
            const auto found = attributes.find(key);
            return found == attributes.end() ? std::string("<none>") : found->second;
        }
    };

    static constexpr const char* PROJECT = "towerhaul-test";
    static constexpr const char* EMAIL = "events@towerhaul-test.iam.example.com";
    static constexpr const char* PASSWORD = "abcdefghij";

    PubSubServer();
    ~PubSubServer();

    /// What a settings file would say, with the key file under `streamingAssetsDir`.
    Settings ForSettings(const std::filesystem::path& streamingAssetsDir) const;
    /// Writes the key file there, and makes those the running engine's settings.
    void Install(const std::filesystem::path& streamingAssetsDir, KeyFile kind = KeyFile::CURRENT) const;
    void WriteKeyFile(const std::filesystem::path& streamingAssetsDir, KeyFile kind = KeyFile::CURRENT,
                      const std::string& password = PASSWORD) const;
    /// A key file of the key that this server knows, as OpenSSL 3 makes them, with those counts: of the private key's
    /// cipher, the certificates' (none when 0: they are not enciphered) and the MAC.
    std::string MakeKeyFile(int keyIterations, int certificateIterations, int macIterations,
                            const std::string& password = PASSWORD) const;
    /// A settings file for the programs, beside the key file.
    std::filesystem::path WriteSettingsFile(const std::filesystem::path& folder) const;

    /// From now on the addresses of the settings carry a user and a password ("user:password") and a query, as a
    /// service may ask, and the assertion's audience is expected with them.
    void UseAddressSecrets(std::string userInfo, std::string query);
    /// One of this server's addresses with those secrets, when they are used.
    std::string AddressOf(std::string_view path = {}) const;

    /// Every request is answered 503.
    void SetFailing(bool failing);
    /// The token endpoint answers an error without a token. Turning it off also ends `RefuseTokensAfter`.
    void SetRefusingTokens(bool refusing);
    /// Once that many tokens have been issued in all, the token endpoint answers 200 with no token in it.
    void RefuseTokensAfter(int issued);
    /// While set, the token endpoint answers this to every request, however good its assertion.
    void SetTokenReply(std::optional<LoopbackServer::Reply> reply);
    /// A publish with any message for which this says yes is answered 503.
    void SetRefusing(std::function<bool(const Message&)> refuse);
    /// Every token issued so far stops counting, as after its hour.
    void ExpireTokens();

    /// The messages taken, in order of arrival.
    std::vector<Message> Messages(std::string_view topic = {}) const;
    /// The names of the events taken.
    std::vector<std::string> EventNames() const;
    int TokensIssued() const;
    /// Publishes turned away for their token.
    int Unauthorised() const;
    /// What was wrong with assertions and bodies. Empty when all was well.
    std::vector<std::string> Faults() const;
    /// The "iat" and "exp" of the last good assertion.
    std::pair<std::int64_t, std::int64_t> LastClaimTimes() const;

    LoopbackServer& Http() { return _http; }
    const LoopbackServer& Http() const { return _http; }

private:
    struct Keys;

    LoopbackServer::Reply Token(const LoopbackServer::Request& request);
    LoopbackServer::Reply Publish(const LoopbackServer::Request& request);
    std::string CheckAssertion(const std::string& assertion);

    std::unique_ptr<Keys> _keys;
    mutable std::mutex _mutex;
    std::vector<Message> _messages;
    std::vector<std::string> _validTokens;
    std::vector<std::string> _faults;
    std::pair<std::int64_t, std::int64_t> _claimTimes;
    int _issued = 0;
    int _unauthorised = 0;
    bool _failing = false;
    bool _refusing = false;
    std::string _userInfo;
    std::string _query;
    std::optional<int> _refusingAfter;
    std::optional<LoopbackServer::Reply> _tokenReply;
    std::function<bool(const Message&)> _refuse;
    LoopbackServer _http{LoopbackServer::Scheme::HTTPS};
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/layer.h"

namespace analytics {

/// The private key of a service account, from its PKCS#12 key file. Such files often use the old ciphers, which are
/// read as well as the current ones. Any thread may use one.
class ServiceAccountKey {
public:
    /// The most iterations that the MAC or any cipher of a key file may ask. Each is a round of hashing that cannot be
    /// stopped once begun, and a file of two kilobytes may ask for a billion. Key files are made with 2,048 (the cloud
    /// console's and OpenSSL's) or at most some ten thousand; opening one at the limit takes some tens of
    /// milliseconds on a desktop, under a second on a slow phone.
    static constexpr std::int64_t MAX_ITERATIONS = 100'000;

    /// Throws `FormatError`, which says why: bytes that are no key file or a damaged one, a wrong password, or a count
    /// over `MAX_ITERATIONS`, judged before any is run. The message never holds the password.
    /// Between its rounds of hashing it gives up when `stop` is asked, throwing `Error`.
    static std::shared_ptr<ServiceAccountKey> Open(std::span<const std::uint8_t> bytes, const std::string& password,
                                                   std::stop_token stop = {});
    /// Reads the file first. Throws `Error` when it cannot be read. Every message names the file.
    static std::shared_ptr<ServiceAccountKey> Load(const std::filesystem::path& file, const std::string& password,
                                                   std::stop_token stop = {});

    ~ServiceAccountKey();
    ServiceAccountKey(const ServiceAccountKey&) = delete;
    ServiceAccountKey& operator=(const ServiceAccountKey&) = delete;

    /// RSASSA-PKCS1-v1_5 with SHA-256.
    std::vector<std::uint8_t> SignSha256(std::string_view data) const;

private:
    struct Key;
    /// `subject` begins each message.
    static std::shared_ptr<ServiceAccountKey> Open(std::span<const std::uint8_t> bytes, const std::string& password,
                                                   std::string_view subject, const std::stop_token& stop);
    explicit ServiceAccountKey(std::unique_ptr<Key> key);

    std::unique_ptr<Key> _key;
};

}  // namespace analytics

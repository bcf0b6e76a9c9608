#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/layer.h"

namespace analytics {

/// The private key of a service account, from its PKCS#12 key file. Such files often use the old ciphers, which are
/// read as well as the current ones. Any thread may use one.
class ServiceAccountKey {
public:
    /// Throws `FormatError` for bytes that are no key file, or a wrong password. The message never holds the password.
    static std::shared_ptr<ServiceAccountKey> Open(std::span<const std::uint8_t> bytes, const std::string& password);
    /// Reads the file first. Throws `Error` when it cannot be read.
    static std::shared_ptr<ServiceAccountKey> Load(const std::filesystem::path& file, const std::string& password);

    ~ServiceAccountKey();
    ServiceAccountKey(const ServiceAccountKey&) = delete;
    ServiceAccountKey& operator=(const ServiceAccountKey&) = delete;

    /// RSASSA-PKCS1-v1_5 with SHA-256.
    std::vector<std::uint8_t> SignSha256(std::string_view data) const;

private:
    struct Key;
    explicit ServiceAccountKey(std::unique_ptr<Key> key);

    std::unique_ptr<Key> _key;
};

}  // namespace analytics

#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Addresses and secrets, from the file named by --settings. A service whose address is empty is off. Members have the
/// names that they have in the file. Never log or store a secret.
struct Settings {
    struct Backend {
        std::string apiHost;
        std::string identityServiceUrl;
        std::string logUploadUrl;
        std::string mediaAlias;
        std::string mediaBucketPath;
        std::string graphHost;
        std::string cipherPassPhrase;
    };

    struct PubSub {
        std::string PubSubBaseUrl;
        std::string ProjectId;
        std::string TokenUrl;
        std::string PubSubScope;
        std::string ServiceAccountEmail;
        std::string KeyFilePassword;
    };

    struct Location {
        std::string ipUrl;
        std::string locationUrl;
    };

    struct Slack {
        std::string apiUrl;
        std::string botToken;
    };

    Backend backend;
    PubSub pubsub;
    Location location;
    Slack slack;
    std::filesystem::path streamingAssetsDir;
    /// Certificate authorities to trust besides the system's.
    std::filesystem::path caFile;

    /// Needs no engine. Relative paths in the file start at its folder. Anything but a regular file of at most 1 MiB is
    /// refused, a FIFO without waiting for it. Throws `ContentError`, which names the file and
    /// the member but quotes no value.
    static Settings Load(const std::filesystem::path& file);

    /// The running engine's: empty until the app or a test fills them in, before anything is started that uses them.
    static Settings& Current();
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json.h"
#include "core/services/environment.h"
#include "engine/async/promise.h"

namespace core {

/// A file to send with a form.
struct UploadFile {
    std::string path;
    std::vector<std::uint8_t> bytes;
    std::string name;
    std::string mimeType;
};

/// What the toolkit needs of the backend client, which stands above it. The app connects the two at start-up.
class BackendLink {
public:
    struct AdminPost {
        std::string route;
        /// None: the configured one.
        std::optional<std::string> serverAddress;
        JSONObjectPtr parameters;
        bool useOrgSlug = true;
        bool useAppSlug = true;
        bool noCredentials = false;
        std::optional<UploadFile> file;
        std::optional<ENVIRONMENT> environment;
    };

    virtual ~BackendLink() = default;

    static void Connect(std::shared_ptr<BackendLink> link);
    /// Null until one is connected.
    static BackendLink* Current();

    virtual std::string Encrypt(const std::string& text) = 0;
    virtual std::string Decrypt(const std::string& base64) = 0;
    /// Rejects with the request layer's error.
    virtual Promise<> PostAsAdmin(const AdminPost& post) = 0;
};

}  // namespace core

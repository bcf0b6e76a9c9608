#pragma once

#include "backend/layer.h"
#include "core/services/backend_link.h"

namespace backend {

/// What the toolkit asks of this layer: the string cipher and back-office posts.
class BackendConnection : public BackendLink {
public:
    /// Connects one; the app does this at start-up.
    static void Install();

    std::string Encrypt(const std::string& text) override;
    std::string Decrypt(const std::string& base64) override;
    Promise<> PostAsAdmin(const AdminPost& post) override;
};

}  // namespace backend

#pragma once

#include "backend/requests/api_response.h"
#include "engine/async/promise.h"

namespace backend {

/// The backend client's start-up, which every call waits for. With account creation, the first one resends the
/// requests that were kept for later.
class SDK {
public:
    static Promise<LoginResponsePtr> Init(bool autoCreateAccount = true, bool isAdmin = false, bool isSDKInit = false);
    static Promise<bool> InitServices();
    /// Posts to the production address itself.
    static Promise<JSON> Ping();
    static void ClearCache() {}
};

struct VessorVersion {
    static constexpr const char* Version = "3.20.1-preview";
};

}  // namespace backend

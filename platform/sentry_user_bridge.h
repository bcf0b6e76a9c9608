#pragma once

#include <string>

#include "platform/layer.h"

namespace platform {

/// Tells the crash reporter whose device it runs on. Failures of the Android side reach the caller as `AndroidError`.
class SentryUserBridge {
public:
    static constexpr const char* SENTRY_USER = "com.tarvex.sentrybridge.SentryUser";

    static void SetUserId(const std::string& userId);
    static void Clear();
};

}  // namespace platform

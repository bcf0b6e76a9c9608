#pragma once

#include <map>
#include <optional>
#include <string>

#include "backend/layer.h"
#include "core/json/json_record.h"
#include "core/services/environment.h"

namespace backend {

/// A member of the back office, logged in on one of its environments. Sessions are kept in memory only.
class MemberSession : public JSONBasedClass {
public:
    explicit MemberSession(ENVIRONMENT environment = ENVIRONMENT::PRODUCTION);

    /// Reads "token" and "deviceId"; without a device id, it is "ADMIN_" and the device's.
    void Init(const JSONObjectPtr& json) override;
    void Open(const JSONObjectPtr& json) { Init(json); }
    /// Holds the token: keep it out of logs.
    JSONObjectPtr ToJSON() const override;
    void Close() { Token.reset(); }
    void Save() const {}

    bool IsOpen() const { return Token.has_value(); }

    std::optional<std::string> Token;
    std::string DeviceId;
    ENVIRONMENT Environment;
};

}  // namespace backend

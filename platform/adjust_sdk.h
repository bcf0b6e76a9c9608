#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/layer.h"

namespace platform {

/// What the game asks of the Adjust SDK, which attributes installs and counts purchases. Main thread only.
class AdjustSdk {
public:
    enum class Environment { SANDBOX, PRODUCTION };
    enum class LogLevel { VERBOSE, DEBUG, INFO, WARN, ERROR, ASSERT, SUPPRESS };

    struct Config {
        std::string appToken;
        Environment environment = Environment::SANDBOX;
        bool allowSuppressLogLevel = false;
        LogLevel logLevel = LogLevel::INFO;
        bool sendInBackground = false;
        bool eventBuffering = false;
        bool launchDeferredDeeplink = false;
    };

    /// One tracked event, with the parameters that the SDK hands back to our servers, in order.
    struct Event {
        explicit Event(std::string eventToken) : token(std::move(eventToken)) {}

        void AddCallbackParameter(std::string key, std::string value) {
            callbackParameters.emplace_back(std::move(key), std::move(value));
        }
        void SetRevenue(double amount, std::string currencyCode) {
            revenue = amount;
            currency = std::move(currencyCode);
        }
        void SetTransactionId(std::string id) { transactionId = std::move(id); }

        std::string token;
        std::vector<std::pair<std::string, std::string>> callbackParameters;
        std::optional<double> revenue;
        std::string currency;
        std::string transactionId;
    };

    virtual ~AdjustSdk() = default;

    /// A `DesktopAdjustSdk` until another is installed.
    static AdjustSdk& Current();
    static void Install(std::shared_ptr<AdjustSdk> sdk);

    /// Attached to every session that the SDK reports from now on.
    virtual void AddSessionCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void Start(const Config& config) = 0;
    virtual bool IsEnabled() const = 0;
    virtual void TrackEvent(const Event& event) = 0;
};

/// Starts, and then sends and keeps nothing.
class DesktopAdjustSdk : public AdjustSdk {
public:
    void AddSessionCallbackParameter(const std::string&, const std::string&) override {}
    void Start(const Config&) override { _started = true; }
    bool IsEnabled() const override { return _started; }
    void TrackEvent(const Event&) override {}

private:
    bool _started = false;
};

}  // namespace platform

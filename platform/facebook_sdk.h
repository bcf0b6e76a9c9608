#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/layer.h"

namespace platform {

/// What the game asks of the Facebook SDK. Calls and callbacks are on the main thread.
class FacebookSdk {
public:
    enum class Method { GET };
    /// `std::monostate` is null.
    using EventValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
    using EventParameters = std::vector<std::pair<std::string, EventValue>>;
    using GraphParameters = std::vector<std::pair<std::string, std::string>>;

    struct LoginResult {
        std::string accessToken;
    };

    struct GraphResult {
        bool cancelled = false;
        std::string error;
        bool hasResultDictionary = false;
        std::string rawResult;
    };

    virtual ~FacebookSdk() = default;

    /// A `DesktopFacebookSdk` until another is installed.
    static FacebookSdk& Current();
    static void Install(std::shared_ptr<FacebookSdk> sdk);

    /// `onHide(isGameShown)` is called when the SDK's own screens cover or uncover the game.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const LoginResult&)> onAnswer) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;
    virtual void API(const std::string& route, Method method, std::function<void(const GraphResult&)> onAnswer,
                     const GraphParameters& parameters) = 0;

    virtual void LogAppEvent(const std::string& name, float valueToSum, const EventParameters& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency, const EventParameters& parameters) = 0;
};

/// Starts, sends nothing, and cancels every login and request. It calls back in the next frame.
class DesktopFacebookSdk : public FacebookSdk {
public:
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) override;
    bool IsInitialized() const override { return *_initialized; }
    void ActivateApp() override {}

    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const LoginResult&)> onAnswer) override;
    bool IsLoggedIn() const override { return false; }
    void LogOut() override {}
    void API(const std::string& route, Method method, std::function<void(const GraphResult&)> onAnswer,
             const GraphParameters& parameters) override;

    void LogAppEvent(const std::string&, float, const EventParameters&) override {}
    void LogPurchase(float, const std::string&, const EventParameters&) override {}

private:
    /// Shared with the callback of `Init`, which may outlive this.
    std::shared_ptr<bool> _initialized = std::make_shared<bool>(false);
};

}  // namespace platform

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/layer.h"

namespace platform {

/// What the game asks of the GameAnalytics SDK. Main thread only.
class GameAnalyticsSdk {
public:
    /// A purchase made through Google Play. The amount is in hundredths of the currency.
    struct BusinessEvent {
        std::string currency;
        int amount = 0;
        std::string itemType;
        std::string itemId;
        std::string cartType;
        std::optional<std::string> receipt;
        std::optional<std::string> signature;

        bool operator==(const BusinessEvent&) const = default;
    };

    virtual ~GameAnalyticsSdk() = default;

    /// A `DesktopGameAnalyticsSdk` until another is installed.
    static GameAnalyticsSdk& Current();
    static void Install(std::shared_ptr<GameAnalyticsSdk> sdk);

    virtual void Initialize() = 0;
    virtual void NewBusinessEventGooglePlay(const BusinessEvent& event) = 0;
    virtual void NewDesignEvent(const std::string& eventId, float value) = 0;
};

/// Sends and keeps nothing.
class DesktopGameAnalyticsSdk : public GameAnalyticsSdk {
public:
    void Initialize() override {}
    void NewBusinessEventGooglePlay(const BusinessEvent&) override {}
    void NewDesignEvent(const std::string&, float) override {}
};

}  // namespace platform

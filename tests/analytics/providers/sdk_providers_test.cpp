/*
 * Drives the Facebook, GameAnalytics and Adjust providers against SDK objects that record their
 * calls, and checks what each SDK is given. The fixture creates the three recorders and installs
 * them while the types are registered; a test then builds a provider, hands it a configuration
 * with Init, sends events or transactions and reads the recorder. GoogleTest builds a new fixture
 * for each test, so no recorded call carries over from one to the next. The last test looks at the
 * default configurations instead of the SDKs.
 */
#include "analytics/center/analytics_provider_config.h"
#include "analytics/center/register_types.h"
#include "analytics/client/register_types.h"
#include "analytics/client/tarvalytics_client.h"
#include "analytics/providers/adjust_analytics_config.h"
#include "analytics/providers/adjust_provider.h"
#include "analytics/providers/facebook_analytics.h"
#include "analytics/providers/facebook_analytics_config.h"
#include "analytics/providers/game_analytics_config.h"
#include "analytics/providers/game_analytics_provider.h"
#include "analytics/providers/register_types.h"
#include "platform/adjust_sdk.h"
#include "platform/facebook_sdk.h"
#include "platform/game_analytics_sdk.h"
#include "tests/support/engine_test.h"

namespace analytics {
namespace {

using platform::AdjustSdk;
using platform::FacebookSdk;
using platform::GameAnalyticsSdk;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// One record type serves both calls, so a field that a call lacks keeps its default: an app event
// has an empty currency, a purchase an empty name. Neither override calls the desktop class, so
// recording is all that happens.
struct RecordingFacebook : platform::DesktopFacebookSdk {
    struct Logged {
        std::string name;
        float amount = 0;
        std::string currency;
        EventParameters parameters;
    };

    void LogAppEvent(const std::string& name, float valueToSum, const EventParameters& parameters) override {
        events.push_back({name, valueToSum, {}, parameters});
    }
    void LogPurchase(float amount, const std::string& currency, const EventParameters& parameters) override {
        purchases.push_back({{}, amount, currency, parameters});
    }

    std::vector<Logged> events, purchases;
};

struct RecordingGameAnalytics : GameAnalyticsSdk {
    void Initialize() override { ++initialized; }
    void NewBusinessEventGooglePlay(const BusinessEvent& event) override { business.push_back(event); }
    // The SDK call has room for an id and a value only, so an event's parameters cannot show up in
    // this recorder.
    void NewDesignEvent(const std::string& eventId, float value) override { design.emplace_back(eventId, value); }

    // A count rather than a flag, so that a second start would fail a test just as a missing one
    // does.
    int initialized = 0;
    std::vector<BusinessEvent> business;
    std::vector<std::pair<std::string, float>> design;
};

struct RecordingAdjust : platform::DesktopAdjustSdk {
    void AddSessionCallbackParameter(const std::string& key, const std::string& value) override {
        sessionParameters.emplace_back(key, value);
    }
    void Start(const Config& given) override {
        config = given;
        // Passed on after the copy is taken, so whatever the desktop class does on starting still
        // happens.
        DesktopAdjustSdk::Start(given);
    }
    void TrackEvent(const Event& event) override { events.push_back(event); }

    std::vector<std::pair<std::string, std::string>> sessionParameters;
    // Empty until Start has run; a test may only look inside it once the provider has started.
    std::optional<Config> config;
    std::vector<Event> events;
};

class SdkProvidersTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        RegisterCoreTypes(types);
        RegisterCenterTypes(types);
        RegisterProvidersTypes(types);
        RegisterClientTypes(types);
        // The fixture keeps its own pointer to each recorder, which is how a test reads what went
        // through the installed one. Member initialisers have run by the time this override can be
        // called, so none of the pointers is null.
        AdjustSdk::Install(adjust);
        FacebookSdk::Install(facebook);
        GameAnalyticsSdk::Install(gameAnalytics);
    }

    template <class Config>
    static Ref<AnalyticsConfigTemplate> ConfigOf() {
        // Cast to the base template type because that is what Init is handed. The fields stay as
        // created; a test that needs other values, such as the Adjust one, creates its
        // configuration itself.
        return Ref<AnalyticsConfigTemplate>(Content::Create<Config>("config"));
    }

    // The extra "productId" clashes on purpose with the transaction's own "gems", which shows
    // whether a provider lets extras overwrite its named fields. "receipt" and "store" clash with
    // nothing.
    static Transaction Purchase(PURCHASE_STATUS status, double unitPrice, int quantity) {
        return {.status = status,
                .purchaseFunnelId = "funnel-7",
                .productId = "gems",
                .currencyCode = "EUR",
                .quantity = quantity,
                .unitPrice = unitPrice,
                .additionalParameters = {{"productId", "other"}, {"receipt", "r-1"}, {"store", "play"}}};
    }

    std::shared_ptr<RecordingAdjust> adjust = std::make_shared<RecordingAdjust>();
    std::shared_ptr<RecordingFacebook> facebook = std::make_shared<RecordingFacebook>();
    std::shared_ptr<RecordingGameAnalytics> gameAnalytics = std::make_shared<RecordingGameAnalytics>();
};

TEST_F(SdkProvidersTest, ASucceededPurchaseReachesEachSdkInItsOwnTerms) {
    FacebookAnalytics facebookProvider;
    GameAnalyticsProvider gameAnalyticsProvider;
    facebookProvider.Init(ConfigOf<FacebookAnalyticsConfig>());
    gameAnalyticsProvider.Init(ConfigOf<GameAnalyticsConfig>());
    // Facebook is expected to become ready a frame after Init, not within it, so the test steps
    // once before it sends anything.
    EXPECT_FALSE(facebookProvider.IsReady());
    Step();
    EXPECT_TRUE(facebookProvider.IsReady());
    EXPECT_EQ(gameAnalytics->initialized, 1);

    // Three calls per provider must leave one purchase in each recorder: a start or a failure is
    // not to be reported as a sale.
    for (const auto status : {PURCHASE_STATUS::START, PURCHASE_STATUS::FAILED, PURCHASE_STATUS::SUCCEED}) {
        facebookProvider.SendTransaction(Purchase(status, 4.99, 2));
        gameAnalyticsProvider.SendTransaction(Purchase(status, 4.99, 2));
    }
    ASSERT_EQ(facebook->purchases.size(), 1);
    // The amount is the price of one unit, 4.99 and not 9.98 for the two; the quantity travels as
    // a parameter.
    EXPECT_FLOAT_EQ(facebook->purchases[0].amount, 4.99f);
    EXPECT_EQ(facebook->purchases[0].currency, "EUR");
    // ElementsAre checks the order too: the named fields first, then the extras. The clashing
    // extra is gone, so "gems" won over "other", and the int quantity has become a 64-bit value.
    EXPECT_THAT(
        facebook->purchases[0].parameters,
        ElementsAre(Pair("productId", FacebookSdk::EventValue("gems")),
                    Pair("quantity", FacebookSdk::EventValue(std::int64_t{2})),
                    Pair("unitPrice", FacebookSdk::EventValue(4.99)),
                    Pair("purchaseFunnelId", FacebookSdk::EventValue("funnel-7")),
                    Pair("otherInfos", FacebookSdk::EventValue()), Pair("receipt", FacebookSdk::EventValue("r-1")),
                    Pair("store", FacebookSdk::EventValue("play"))));
    // 4.99 becomes 499 hundredths, again for one unit. The receipt comes out of the extra
    // parameters, while the signature, for which the transaction has nothing, stays absent.
    EXPECT_THAT(gameAnalytics->business, ElementsAre(GameAnalyticsSdk::BusinessEvent{.currency = "EUR",
                                                                                     .amount = 499,
                                                                                     .itemType = "IAP",
                                                                                     .itemId = "gems",
                                                                                     .cartType = "",
                                                                                     .receipt = "r-1",
                                                                                     .signature = std::nullopt}));
}

TEST_F(SdkProvidersTest, AdjustKnowsTheUserAndTracksEveryPurchase) {
    AdjustProvider provider;
    const Ref<AdjustAnalyticsConfig> config = Content::Create<AdjustAnalyticsConfig>("adjust");
    config->AdjustAppTokenAndroid = "app-token";
    config->AdjustIAPEventTokenAndroid = "iap-token";
    config->ForProduction = true;
    EXPECT_FALSE(provider.IsReady());
    provider.Init(config);
    ASSERT_TRUE(provider.IsReady());
    EXPECT_EQ(adjust->config->appToken, "app-token");
    EXPECT_EQ(adjust->config->environment, AdjustSdk::Environment::PRODUCTION);
    // The test sets neither the log level nor the two flags, so these lines pin what a
    // configuration gets without asking.
    EXPECT_EQ(adjust->config->logLevel, AdjustSdk::LogLevel::ERROR);
    EXPECT_TRUE(adjust->config->sendInBackground && adjust->config->eventBuffering);
    // The id is followed by a bar, so a user "u1" would be registered as "u1|".
    EXPECT_THAT(adjust->sessionParameters, ElementsAre(Pair("user_id_concat", *TarvalyticsClient::GetUserId() + "|")));
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("[Adjust] Set User Id to: ")));

    // The plain event must leave no trace: the one event counted below is the transaction's. That
    // one is tracked although it failed, where the other two providers would stay silent.
    provider.SendEvent("end game", 1, {});
    provider.SendTransaction(Purchase(PURCHASE_STATUS::FAILED, 4.99, 2));
    ASSERT_EQ(adjust->events.size(), 1);
    const AdjustSdk::Event& event = adjust->events[0];
    EXPECT_EQ(event.token, "iap-token");
    EXPECT_THAT(event.callbackParameters, ElementsAre(Pair("product_id", "gems"), Pair("quantity", "2"),
                                                      Pair("unit_price", "4.99"), Pair("other_infos", "{}")));
    // Adjust gets the total, 4.99 times 2, unlike Facebook and GameAnalytics, which get the unit
    // price.
    EXPECT_DOUBLE_EQ(*event.revenue, 9.98);
    EXPECT_EQ(event.currency, "EUR");
    EXPECT_EQ(event.transactionId, "funnel-7");

    // An empty reference must lead to one reported problem rather than a crash.
    AdjustProvider unset;
    unset.Init({});
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("No AnalyticsConfigTemplate attached to the Adjust provider.")));
}

TEST_F(SdkProvidersTest, PricesInHundredthsAreRounded) {
    GameAnalyticsProvider provider;
    provider.Init(ConfigOf<GameAnalyticsConfig>());
    // In binary floating point, the first three prices times 100 fall just short of a whole
    // number: 19.99 gives about 1998.9999999999998. Truncation would yield 1998, 28 and 434, each
    // a hundredth too low. 1.005 comes out just below 100.5 and so rounds to 100.
    for (const double price : {19.99, 0.29, 4.35, 1.005}) {
        Transaction purchase = Purchase(PURCHASE_STATUS::SUCCEED, price, 1);
        // Without extras there is no receipt to find, and the last check wants it absent rather
        // than empty.
        purchase.additionalParameters = {};
        provider.SendTransaction(purchase);
    }
    std::vector<int> amounts;
    for (const auto& event : gameAnalytics->business) amounts.push_back(event.amount);
    EXPECT_THAT(amounts, ElementsAre(1999, 29, 435, 100));
    EXPECT_EQ(gameAnalytics->business[0].receipt, std::nullopt);
}

TEST_F(SdkProvidersTest, EventsKeepWhatEachSdkTakes) {
    FacebookAnalytics facebookProvider;
    GameAnalyticsProvider gameAnalyticsProvider;
    facebookProvider.Init(ConfigOf<FacebookAnalyticsConfig>());
    gameAnalyticsProvider.Init(ConfigOf<GameAnalyticsConfig>());
    // One value of each kind: int, float, string and bool. 0.5 is exact both as a float and as a
    // double, so the widened value compares equal below.
    const EventParameters parameters{{"level", 3}, {"ratio", 0.5f}, {"who", "me"}, {"won", true}};
    facebookProvider.SendEvent("end game", 2, parameters);
    gameAnalyticsProvider.SendEvent("end game", 2, parameters);

    ASSERT_EQ(facebook->events.size(), 1);
    EXPECT_EQ(facebook->events[0].name, "end game");
    EXPECT_EQ(facebook->events[0].amount, 2);
    EXPECT_THAT(facebook->events[0].parameters,
                ElementsAre(Pair("level", FacebookSdk::EventValue(std::int64_t{3})),
                            Pair("ratio", FacebookSdk::EventValue(0.5)), Pair("who", FacebookSdk::EventValue("me")),
                            Pair("won", FacebookSdk::EventValue(true))));
    EXPECT_THAT(gameAnalytics->design, ElementsAre(Pair("end game", 2.0f)));
}

TEST_F(SdkProvidersTest, WithoutAConfigurationNothingStarts) {
    GameAnalyticsProvider provider;
    provider.Init({});
    // Init must give up before it reaches the SDK, so the count stays at 0.
    EXPECT_EQ(gameAnalytics->initialized, 0);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("No AnalyticsConfigTemplate attached to the GameAnalytics "
                                                      "provider.")));
}

TEST_F(SdkProvidersTest, TheTemplatesHaveTheirServicesDefaults) {
    const auto templates = AnalyticsProviderConfig::Instance().configurations;
    std::vector<std::tuple<std::string, std::string, bool, bool>> defaults;
    for (const auto& each : templates) {
        defaults.emplace_back(each->name, each->linkToMenu, each->useForGamePlay, each->useForUA);
    }
    // Further templates and any order are allowed, but each of these six must match in all four
    // fields.
    EXPECT_THAT(defaults, testing::IsSupersetOf({
                              std::tuple("Adjust", "", false, false),
                              std::tuple("Facebook", "Facebook/Edit Settings", true, false),
                              std::tuple("Firebase", "", false, false),
                              std::tuple("GameAnalytics", "Window/GameAnalytics/Select Settings", true, false),
                              std::tuple("Tenjin", "", false, false),
                              std::tuple("WebGL", "", false, false),
                          }));
}

}  // namespace
}  // namespace analytics

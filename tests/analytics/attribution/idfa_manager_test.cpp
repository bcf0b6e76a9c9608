/*
 * Runs `IdfaManager` against a fake Android bridge to check what a first start asks the device,
 * what it reports and keeps, and what later starts reuse. `Start` builds a new manager on the
 * running engine, listens for its status and stores what `Init` returned. The cases differ in the
 * id the device gives and in which of two cache keys, the consent answer and the id, are present
 * before a start.
 */
#include "analytics/attribution/idfa_manager.h"

#include "core/storage/data_cache.h"
#include "platform/android.h"
#include "tests/analytics/attribution/attribution_test.h"

namespace analytics {
namespace {

using platform::AndroidError;
using platform::AndroidValue;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A device whose advertising id is whatever the test says, or whose class is missing.
struct DeviceWithId : platform::DesktopAndroidBridge {
    // Answers `getGaid` whatever the class name and leaves other methods to the desktop bridge.
    // The count rises before the throw, so a failed request counts as asked too.
    AndroidValue CallStatic(std::string_view className, std::string_view method,
                            const platform::AndroidArguments& arguments) override {
        if (method != "getGaid") return DesktopAndroidBridge::CallStatic(className, method, arguments);
        ++asked;
        if (!id) throw AndroidError("No class com.tarvex.idfanative.IdfaRetriever");
        return *id;
    }

    // An empty string and no value differ: the first ends as `Denied`, the second makes the call
    // throw and ends as `NotDetermined`.
    std::optional<std::string> id;
    int asked = 0;
};

class IdfaManagerTest : public AttributionTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        AttributionTest::RegisterTypes(types);
        // The fixture keeps its own pointer to the device, so a test can change the id or read the
        // count while the engine runs.
        platform::AndroidBridge::Install(device);
    }

    /// Starts the service as the services manager would, and gives what it reported.
    std::vector<ServiceStatus> Start() {
        std::vector<ServiceStatus> reported;
        StartAnalyticsCenter();
        // `emplace` destroys the manager of an earlier start, so the new one has no state left in
        // the object.
        manager.emplace();
        // Only this call hears it.
        const Callback<IServiceAsync&, ServiceStatus> note = [&](IServiceAsync&, ServiceStatus status) {
            reported.push_back(status);
        };
        // Added before `Init`, so that a status reported during that call is caught as well.
        manager->OnInitialized.AddListener(note);
        returned = manager->Init();
        Advance(1);
        // `note` refers to the local `reported`, so it must not stay registered after this method
        // returns.
        manager->OnInitialized.RemoveListener(note);
        return reported;
    }

    static int KeptAnswer() {
        return DataCache::GetValue(IdfaManager::CONSENT_KEY, -100, false, ENVIRONMENT::PRODUCTION).ToInt();
    }

    std::shared_ptr<DeviceWithId> device = std::make_shared<DeviceWithId>();
    std::optional<IdfaManager> manager;
    ServiceStatus returned = ServiceStatus::UNKNOWN;
};

TEST_F(IdfaManagerTest, TheFirstStartAsksTheDeviceAndKeepsItsAnswer) {
    struct Case {
        std::optional<std::string> id;
        USER_CONSENT answer;
        std::string idfa;
    };
    // An id gives `Authorized`, an empty one `Denied` and a failed call `NotDetermined`. The start
    // succeeds in all three cases.
    for (const Case& each : {Case{"38400000-8cf0-11bd-b23e-10b96e40000d", USER_CONSENT::Authorized,
                                  "38400000-8cf0-11bd-b23e-10b96e40000d"},
                             Case{"", USER_CONSENT::Denied, ""}, Case{std::nullopt, USER_CONSENT::NotDetermined, ""}}) {
        SCOPED_TRACE(EnumName(each.answer));
        device->id = each.id;
        EXPECT_THAT(Start(), ElementsAre(ServiceStatus::SUCCESS));
        // `Init` returns before the work is finished; `SUCCESS` comes through the event.
        EXPECT_EQ(returned, ServiceStatus::IN_PROGRESS);
        const std::string consent = EnumName(each.answer);
        const auto& got = RecordingProvider<>::Got();
        ASSERT_THAT(got.Keys(), ElementsAre("idfa consent shown", "idfa consent response"));
        EXPECT_EQ(got.events[1].Own(), (EventParameters{{"consent", consent}}));
        EXPECT_EQ(got.properties.At("idfa consent"), ParameterValue(consent));
        EXPECT_EQ(KeptAnswer(), static_cast<int>(each.answer));
        EXPECT_EQ(manager->GetIdfa(), each.idfa);
        EXPECT_EQ(manager->GetUserConsent(), USER_CONSENT::NotSubmitted);
        if (!each.id) {
            EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("No class com.tarvex.idfanative")));
        }
        // A new device, as far as the advertising id goes.
        KillAndRestart();
        // Both keys must go. With both kept, the next case would not ask the device, and with the
        // id alone it would send "idfa consent skipped".
        DataCache::RemoveOne(IdfaManager::CONSENT_KEY, ENVIRONMENT::PRODUCTION);
        DataCache::RemoveOne(IdfaAndroidBridge::CONSENT_CACHE_KEY, ENVIRONMENT::PRODUCTION);
    }
}

TEST_F(IdfaManagerTest, LaterStartsServeTheKeptIdWithoutAsking) {
    device->id = "the-id";
    Start();
    Restart();
    device->id = "another";
    // The device now holds another id and a count of zero, so "the-id" with nothing asked must
    // come from what the first start kept.
    device->asked = 0;
    EXPECT_THAT(Start(), ElementsAre(ServiceStatus::SUCCESS));
    EXPECT_EQ(returned, ServiceStatus::SUCCESS);
    EXPECT_EQ(device->asked, 0);
    EXPECT_THAT(RecordingProvider<>::Got().events, IsEmpty());
    EXPECT_EQ(manager->GetIdfa(), "the-id");
}

TEST_F(IdfaManagerTest, AnIdWithoutAnAnswerIsToldAtEveryStart) {
    DataCache::CacheValue(IdfaAndroidBridge::CONSENT_CACHE_KEY, "cached-id", -1, TIME_UNIT::Milliseconds, false,
                          ENVIRONMENT::PRODUCTION);
    // The second run sends the event again, which shows that the first left no answer behind to
    // silence it.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(Start(), ElementsAre(ServiceStatus::SUCCESS));
        const auto& got = RecordingProvider<>::Got();
        ASSERT_THAT(got.Keys(), ElementsAre("idfa consent skipped"));
        EXPECT_EQ(got.events[0].Own(), (EventParameters{{"consent", "NotSubmitted"}}));
        EXPECT_EQ(device->asked, 0);
        Restart();
    }
}

TEST_F(IdfaManagerTest, AskingAgainIsForcedOnAndroid) {
    device->id = "the-id";
    Start();
    std::vector<USER_CONSENT> answers;
    const Callback<USER_CONSENT> note = [&](USER_CONSENT answer) { answers.push_back(answer); };
    manager->AskUserConsentIfNeeded(note);
    // `Start` has asked once. Without force the callback gets `NotSubmitted` and the count stays
    // at 1; with `true` the device is asked a second time and the answer is `Authorized`.
    EXPECT_EQ(device->asked, 1);
    manager->AskUserConsentIfNeeded(note, true);
    Advance(0.5);
    EXPECT_EQ(device->asked, 2);
    EXPECT_THAT(answers, ElementsAre(USER_CONSENT::NotSubmitted, USER_CONSENT::Authorized));
    EXPECT_THAT(RecordingProvider<>::Got().Keys(), testing::Contains("idfa consent show"));
}

}  // namespace
}  // namespace analytics

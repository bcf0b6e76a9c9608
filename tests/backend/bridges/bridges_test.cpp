/*
 * Checks the Facebook login and the Android application lookup against fake platform objects that
 * record the calls they receive and answer at once. A test installs its fake with
 * FacebookSdk::Install or AndroidBridge::Install before it calls the bridge, keeps the shared
 * pointer, and reads the recorded calls from it afterwards. With no fake installed the desktop
 * defaults answer, so a login is cancelled and no other application is found. Login results arrive
 * in later frames, which is why Step runs between a login and the expectations on its result.
 */
#include "backend/bridges/fb_wraper.h"
#include "backend/bridges/open_url.h"
#include "engine/system/time.h"
#include "platform/android.h"
#include "tests/backend/backend_test.h"

namespace backend {
namespace {

using platform::AndroidArguments;
using platform::AndroidBridge;
using platform::AndroidObject;
using platform::AndroidValue;
using platform::FacebookSdk;

/// A device on which the player is logged in, and the Graph API answers what the test says.
struct LoggedInSdk : platform::DesktopFacebookSdk {
    // Completion is reported before Init returns, and onHide is kept so that a test can fire it
    // later.
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) override {
        hide = std::move(onHide);
        onInitComplete();
    }
    bool IsInitialized() const override { return true; }
    void ActivateApp() override { ++activations; }
    // Answers inside the call with a token and nothing else set, so a delay seen in a login comes
    // from the wrapper and not from the SDK.
    void LogInWithReadPermissions(const std::vector<std::string>& asked,
                                  std::function<void(const LoginResult&)> onAnswer) override {
        permissions = asked;
        onAnswer({.accessToken = "token-1"});
    }
    bool IsLoggedIn() const override { return true; }
    // Hands back `answer` as it stands when the call goes out, so a test must fill it before
    // stepping to that frame. The method and parameters are ignored.
    void API(const std::string& route, Method, std::function<void(const GraphResult&)> onAnswer,
             const GraphParameters&) override {
        routes.push_back(route);
        onAnswer(answer);
    }

    // Empty until Init has run; calling it earlier throws std::bad_function_call.
    std::function<void(bool)> hide;
    int activations = 0;
    std::vector<std::string> permissions;
    std::vector<std::string> routes;
    GraphResult answer;
};

using BridgesTest = BackendTest;

TEST_F(BridgesTest, OnADesktopTheSdkStartsAndEveryLoginIsCancelled) {
    std::vector<bool> started;
    FbWraper::OnInitialized().AddListener([&](bool ok) { started.push_back(ok); });
    FbWraper::Init();
    // The second Init must not announce a second start, or `started` would hold two values.
    FbWraper::Init();
    EXPECT_FALSE(FbWraper::IsInitialized());
    Step();
    EXPECT_TRUE(FbWraper::IsInitialized());
    EXPECT_THAT(started, ElementsAre(true));

    const auto login = FbWraper::Instance().LogIn();
    Step();
    ASSERT_TRUE(login.IsFaulted());
    EXPECT_EQ(MessageOf(login.Failure()), "User cancelled login");
}

TEST_F(BridgesTest, ALoginGivesTheProfileWithItsAccessToken) {
    const auto sdk = std::make_shared<LoggedInSdk>();
    sdk->answer = {.hasResultDictionary = true, .rawResult = R"({"id":"7","first_name":"Ada"})"};
    FacebookSdk::Install(sdk);
    const auto login = FbWraper::Instance().LogIn();
    // The test never calls Init: the fake already reports itself initialized, and LogIn still
    // activates the application once.
    EXPECT_EQ(sdk->activations, 1);
    EXPECT_THAT(sdk->permissions, ElementsAre("public_profile", "email", "user_friends", "user_birthday",
                                              "user_location", "user_gender"));
    EXPECT_TRUE(sdk->routes.empty()) << "the Graph call waits for the next frame";
    Step(2);
    // The spaces after the commas are part of the route, which is compared as a whole.
    EXPECT_THAT(sdk->routes, ElementsAre("me?fields=id, first_name, last_name, gender, email, birthday, location"));
    ASSERT_TRUE(login.IsResolved());
    // The Graph reply has no token; the login appends the one from the SDK's answer as the last
    // field.
    EXPECT_EQ(login.Result()->ToString(), R"({"id":"7","first_name":"Ada","access_token":"token-1"})");
}

TEST_F(BridgesTest, AGraphCallThatFailsRejectsTheLogin) {
    const auto sdk = std::make_shared<LoggedInSdk>();
    FacebookSdk::Install(sdk);
    // One failure per case: cancelled in spite of a dictionary, an error text, and a reply without
    // a dictionary. An empty error leaves two spaces before "result", where "expired" fills the
    // gap.
    const struct {
        FacebookSdk::GraphResult answer;
        std::string message;
    } cases[] = {
        {{.cancelled = true, .hasResultDictionary = true, .rawResult = "{}"}, "Route : x Error:  result : {}"},
        {{.error = "expired", .hasResultDictionary = true, .rawResult = "{}"}, "Route : x Error: expired result : {}"},
        {{.rawResult = "<html>"}, "Route : x Error:  result : <html>"},
    };
    for (const auto& [answer, message] : cases) {
        sdk->answer = answer;
        const FBDelegate call("x");
        call.StartCall();
        Step();
        ASSERT_TRUE(call.ResultPromise().IsFaulted()) << message;
        EXPECT_EQ(MessageOf(call.ResultPromise().Failure()), message);
    }
    // Has a dictionary, no error and no cancellation, so none of the failures above applies. The
    // surplus brace must still reject the login.
    sdk->answer = {.hasResultDictionary = true, .rawResult = "{}}"};
    const auto login = FbWraper::Instance().LogIn();
    Step(2);
    EXPECT_TRUE(login.IsFaulted()) << "a reply that does not parse";
}

TEST_F(BridgesTest, TheGamePausesWhileTheSdkCoversIt) {
    const auto sdk = std::make_shared<LoggedInSdk>();
    FacebookSdk::Install(sdk);
    FbWraper::Init();
    // The argument says whether the game is visible again: false stops time at scale 0, true
    // restores it to 1.
    sdk->hide(false);
    EXPECT_EQ(Time::Scale(), 0);
    sdk->hide(true);
    EXPECT_EQ(Time::Scale(), 1);
}

/// Remembers the calls, and has one package installed.
struct RecordingAndroid : platform::DesktopAndroidBridge {
    // Records the call first and leaves the result to the desktop bridge.
    AndroidValue Call(const AndroidObject& object, std::string_view method,
                      const AndroidArguments& arguments) override {
        calls.push_back(object.className + "." + std::string(method));
        return DesktopAndroidBridge::Call(object, method, arguments);
    }
    AndroidValue CallStatic(std::string_view className, std::string_view method,
                            const AndroidArguments& arguments) override {
        calls.push_back(std::string(className) + "." + std::string(method));
        // Both static methods take the context first and the package name second; at() throws if
        // either is missing.
        EXPECT_EQ(platform::AsObject(arguments.at(0)).className, "android.content.Context");
        const bool installed = platform::AsText(arguments.at(1)) == "com.example.maps";
        if (method == "IsPackageInstalled") return installed;
        // Reached by the version query; an empty value stands for a package that is not installed.
        return installed ? AndroidValue("4.2") : AndroidValue();
    }

    std::vector<std::string> calls;
};

TEST_F(BridgesTest, ADesktopHasNoOtherApplication) {
    EXPECT_FALSE(OpenURL::CanOpenURL("com.example.maps"));
    EXPECT_EQ(OpenURL::GetApplicationVersion("com.example.maps"), "");
}

TEST_F(BridgesTest, TheInstalledApplicationsAreAskedOfTheAndroidClass) {
    const auto android = std::make_shared<RecordingAndroid>();
    AndroidBridge::Install(android);
    EXPECT_TRUE(OpenURL::OpenAndroid("com.example.maps"));
    EXPECT_FALSE(OpenURL::CanOpenURL("com.example.none"));
    EXPECT_EQ(OpenURL::GetApplicationVersion("com.example.maps"), "4.2");
    // The context is fetched once and reused by the later lookups. The two IsPackageInstalled
    // calls come from OpenAndroid and CanOpenURL, in that order.
    EXPECT_THAT(android->calls, ElementsAre("android.app.Activity.getApplicationContext",
                                            "com.tarvex.canopenurl.CanOpenURL.IsPackageInstalled",
                                            "com.tarvex.canopenurl.CanOpenURL.IsPackageInstalled",
                                            "com.tarvex.canopenurl.CanOpenURL.GetPackageVersion"));
}

}  // namespace
}  // namespace backend

/*
 * Checks what the crash reporting code asks of Android, without a device. A recording bridge is
 * installed in place of the real one; it notes each call as text and passes it on to the desktop
 * bridge, whose results let the code under test carry on. The tests then compare the whole list,
 * so a missing, extra or reordered call fails them.
 */
#include "platform/android.h"
#include "platform/app_crasher.h"
#include "platform/sentry_user_bridge.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

/// Notes each call to the Android side, in order, as "class.method(arguments)".
struct RecordingBridge : DesktopAndroidBridge {
    AndroidObject New(std::string_view className, const AndroidArguments& arguments) override {
        calls.push_back("new " + std::string(className) + Listed(arguments));
        return DesktopAndroidBridge::New(className, arguments);
    }
    AndroidValue Call(const AndroidObject& object, std::string_view method,
                      const AndroidArguments& arguments) override {
        // The class name comes from the object, so a chained call reads properly when the desktop
        // bridge's earlier result carries its class. Instance and static calls look the same in
        // the notes.
        calls.push_back(object.className + "." + std::string(method) + Listed(arguments));
        return DesktopAndroidBridge::Call(object, method, arguments);
    }
    AndroidValue CallStatic(std::string_view className, std::string_view method,
                            const AndroidArguments& arguments) override {
        calls.push_back(std::string(className) + "." + std::string(method) + Listed(arguments));
        return DesktopAndroidBridge::CallStatic(className, method, arguments);
    }

    static std::string Listed(const AndroidArguments& arguments) {
        std::string text = "(";
        for (const AndroidValue& argument : arguments) {
            // Anything longer than the opening bracket means that an argument came before this
            // one.
            if (text.size() > 1) text += ", ";
            // Objects show their class and strings their quoted text; an argument of another kind
            // adds no text of its own.
            if (const auto* object = std::get_if<AndroidObject>(&argument)) text += object->className;
            if (const auto* word = std::get_if<std::string>(&argument)) text += '"' + *word + '"';
        }
        return text + ")";
    }

    std::vector<std::string> calls;
};

class CrashReporterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AndroidBridge::Install(bridge);
    }

    // Shared with the installed bridge, so that a test can read `calls` afterwards.
    std::shared_ptr<RecordingBridge> bridge = std::make_shared<RecordingBridge>();
};

TEST_F(CrashReporterTest, TheReporterLearnsWhoseDeviceItIs) {
    // The id is first wrapped in a Java string, so its text shows in the "new" line, while
    // setUserId shows just the class of its argument.
    SentryUserBridge::SetUserId("0123456789abcdef0123456789abcdef");
    SentryUserBridge::Clear();
    EXPECT_THAT(bridge->calls, ElementsAre("new java.lang.String(\"0123456789abcdef0123456789abcdef\")",
                                           "com.tarvex.sentrybridge.SentryUser.setUserId(java.lang.String)",
                                           "com.tarvex.sentrybridge.SentryUser.clear()"));
}

TEST_F(CrashReporterTest, ATestCrashGoesToTheMainThreadsHandler) {
    // The exception is not thrown but handed to the handler of the main looper's thread. On the
    // desktop bridge nothing crashes, so CrashApp returns and the calls can be checked.
    EXPECT_EQ(AppCrasher::CrashApp(), 0);
    EXPECT_THAT(bridge->calls,
                ElementsAre("new java.lang.String(\"This is a test crash, ignore.\")",
                            "new java.lang.Exception(java.lang.String)", "android.os.Looper.getMainLooper()",
                            "android.os.Looper.getThread()", "java.lang.Thread.getUncaughtExceptionHandler()",
                            "java.lang.Thread$UncaughtExceptionHandler.uncaughtException(java.lang.Thread, "
                            "java.lang.Exception)"));
    EXPECT_THAT(Logged(), testing::Contains("[Sentry] Crashing android device"));
}

}  // namespace
}  // namespace platform

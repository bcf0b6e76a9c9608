#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/system/error.h"
#include "platform/layer.h"

namespace platform {

/// A class that is missing, or a call that failed on the Android side.
class AndroidError : public Error {
public:
    using Error::Error;
};

/// An object on the Android side, which is released with the last copy of this handle.
struct AndroidObject {
    std::string className;
    /// Whatever the bridge needs to find it again.
    std::shared_ptr<void> native;

    bool operator==(const AndroidObject&) const = default;
};

/// An argument or an answer. `std::monostate` is null, and the answer of a method that gives nothing.
using AndroidValue = std::variant<std::monostate, bool, std::string, AndroidObject>;
using AndroidArguments = std::vector<AndroidValue>;

// These throw `AndroidError` for an answer of another kind. A null text is empty.
bool AsBool(const AndroidValue& value);
std::string AsText(const AndroidValue& value);
AndroidObject AsObject(const AndroidValue& value);

/// The way to the classes of the Android side. Main thread only.
///
///     AndroidBridge& android = AndroidBridge::Current();
///     const std::string id = AsText(android.CallStatic(RETRIEVER, "getGaid", {android.CurrentActivity()}));
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    /// A `DesktopAndroidBridge` until another is installed.
    static AndroidBridge& Current();
    static void Install(std::shared_ptr<AndroidBridge> bridge);

    /// The static field "currentActivity" of the class that hosts the game.
    virtual AndroidObject CurrentActivity() = 0;
    virtual AndroidObject New(std::string_view className, const AndroidArguments& arguments = {}) = 0;
    virtual AndroidValue Call(const AndroidObject& object, std::string_view method,
                              const AndroidArguments& arguments = {}) = 0;
    virtual AndroidValue CallStatic(std::string_view className, std::string_view method,
                                    const AndroidArguments& arguments = {}) = 0;
};

/// Answers the calls that the game makes as a device would that has no other package, no advertising id and no crash
/// reporter. Any other call throws.
class DesktopAndroidBridge : public AndroidBridge {
public:
    AndroidObject CurrentActivity() override;
    AndroidObject New(std::string_view className, const AndroidArguments& arguments) override;
    AndroidValue Call(const AndroidObject& object, std::string_view method, const AndroidArguments& arguments) override;
    AndroidValue CallStatic(std::string_view className, std::string_view method,
                            const AndroidArguments& arguments) override;
};

}  // namespace platform

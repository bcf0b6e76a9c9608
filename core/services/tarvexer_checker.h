#pragma once

#include <string_view>

#include "core/layer.h"
#include "engine/content/data_asset.h"

namespace core {

/// The settings of the tester switch, found by its type name.
class IsTarvexerDataAsset : public DataAsset {
public:
    static void Describe(Type<IsTarvexerDataAsset>& type);

    /// Reports a debug install and shows a warning. It makes nobody a tester.
    bool EnforceAndroid = false;
};

/// The tester switch, which gates the developer tools and the log upload.
class TarvexerChecker {
public:
    enum class InstallSource { Editor = -1, Debug, Test, Store, Unknown = 9999 };

    static constexpr const char* AndroidEnforceStatusKey = "IsTarvexerEnforcedAndroid";

    /// No for every account, except in the testers' program.
    static bool IsTarvexer(std::string_view gameAccountId = {});
    /// For the testers' `main` alone, before the start-up hooks. No option, setting or saved value may lead here.
    static void SetAnswer(bool isTester);

    static Ref<IsTarvexerDataAsset> Settings();
    static bool IsEnforcedOnAndroid() { return Settings()->EnforceAndroid; }
    static InstallSource GetInstallSource();
    static InstallSource GetSourceFromLudex();

    /// The start-up hook: shows the warning when the settings enforce it.
    static void OnStartUp();
};

}  // namespace core

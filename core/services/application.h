#pragma once

#include "core/json/json_record.h"
#include "core/toolkit/dictionary.h"

namespace core {

/// How an application is known to the stores, and signed for them.
class ApplicationStoreConfig : public JSONBasedClass {
public:
    /// A bundle id that `json` leaves out stays as it is.
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;
    /// A running game cannot change its own build settings, so this does nothing.
    void UpdateLudexSetting() const {}

    std::string iOSBundleId;
    std::string AndroidBundleId;
    std::string AndroidKeyStoreName;
    /// A secret: never log it, or the record that holds it.
    std::string AndroidKeyStorePassword;
};

/// A game as the back office knows it.
class Application : public JSONBasedClass {
public:
    Application();
    explicit Application(const JSONObjectPtr& json) : Application() { Application::Init(json); }

    /// What `json` leaves out becomes empty, except the version and the build number.
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;
    std::string GetPageIndex(std::string_view = {}) const override { return Slug; }

    /// 1020304 for build 4 of version 1.2.3, and 0 unless the version has three parts. Throws `FormatError` for a part
    /// that is no number.
    int GetAndroidVersionCode() const;
    void UpdateLudexSetting() const {}

    std::string Name;
    std::string Slug;
    std::string IconURL;
    std::string OrgSlug;
    std::string VersionNumber;
    int BuildNumber = 0;
    bool isArchived = false;
    std::optional<ApplicationStoreConfig> StoreConfig;
    Dictionary<std::string, JSONObjectPtr> ModulesConfig;
};

}  // namespace core

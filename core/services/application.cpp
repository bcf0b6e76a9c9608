#include "core/services/application.h"

#include "core/json/json_extensions.h"
#include "engine/system/app_info.h"

namespace core {

void ApplicationStoreConfig::Init(const JSONObjectPtr& given) {
    const JSONObjectPtr json = given ? given : JSONObject::Create();
    iOSBundleId = json["iosBundleId"].ToText(iOSBundleId);
    AndroidBundleId = json["androidBundleId"].ToText(AndroidBundleId);
    AndroidKeyStoreName = json["androidKeystoreName"].ToText();
    AndroidKeyStorePassword = json["androidKeystorePassword"].ToText();
}

JSONObjectPtr ApplicationStoreConfig::ToJSON() const {
    return JSONObject::Create({{"iosBundleId", iOSBundleId},
                               {"androidBundleId", AndroidBundleId},
                               {"androidKeystoreName", AndroidKeyStoreName},
                               {"androidKeystorePassword", AndroidKeyStorePassword}});
}

Application::Application() : VersionNumber(AppInfo::Version()) {}

void Application::Init(const JSONObjectPtr& given) {
    const JSONObjectPtr json = given ? given : JSONObject::Create();
    Name = json["name"].ToText();
    Slug = json["slug"].ToText();
    IconURL = json["icon_url"].ToText();
    OrgSlug = json["OrganizationSlug"].ToText();
    VersionNumber = json["versionNumber"].ToText(VersionNumber.empty() ? "0.1.0" : VersionNumber.c_str());
    if (const JSON build = json["buildNumber"]) BuildNumber = build->AsInt();
    isArchived = json["isArchived"].ToBool();
    StoreConfig.emplace().Init(json["storeConfig"].ToObject());

    ModulesConfig.clear();
    if (const JSONObjectPtr modules = json["modules"]->AsObject()) {
        for (const auto& [name, module] : modules->Members()) ModulesConfig[name] = module->AsObject();
    }
}

JSONObjectPtr Application::ToJSON() const {
    return JSONObject::Create({{"name", Name},
                               {"slug", Slug},
                               {"OrganizationSlug", OrgSlug},
                               {"versionNumber", VersionNumber},
                               {"buildNumber", BuildNumber},
                               {"icon_url", IconURL},
                               {"isArchived", isArchived},
                               {"storeConfig", StoreConfig ? StoreConfig->ToJSON() : nullptr},
                               {"modules", DictionnaryExtensions::ConvertToJSON(ModulesConfig)}});
}

int Application::GetAndroidVersionCode() const {
    if (std::ranges::count(VersionNumber, '.') != 2) return 0;
    std::string_view rest = VersionNumber;
    double code = BuildNumber;
    for (const double weight : {1'000'000, 10'000, 100}) {
        const std::size_t dot = rest.find('.');
        code += weight * StringExtensions::Parse<int>(rest.substr(0, dot));
        if (dot != std::string_view::npos) rest.remove_prefix(dot + 1);
    }
    return TruncateToInt(code);
}

}  // namespace core

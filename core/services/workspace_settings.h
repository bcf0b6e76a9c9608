#pragma once

#include "core/json/json.h"
#include "core/services/environment.h"
#include "core/toolkit/singleton.h"

namespace core {

/// Which backend the game talks to, and the build symbols that go with it.
class WorkspaceSettings : public DataAssetSingleton<WorkspaceSettings> {
public:
    using ENVIRONMENT = core::ENVIRONMENT;

    static constexpr const char* CACHE_KEY = "WORKSPACE_SETTINGS";

    WorkspaceSettings() = default;
    explicit WorkspaceSettings(const JSONObjectPtr& json) { Init(json); }
    static void Describe(Type<WorkspaceSettings>& type);

    /// The build's, whatever the asset says.
    static constexpr ENVIRONMENT GetEnvironment() { return ENVIRONMENT::PRODUCTION; }
    /// The instance, with the build symbols brought up to date.
    static Ref<WorkspaceSettings> Get();

    /// What `json` leaves out stays as it is.
    void Init(const JSONObjectPtr& json);
    JSONObjectPtr ToJSON() const;
    /// Takes the back office's settings, where the custom symbols are an object of switches, and updates the symbols.
    void Save(const JSONObjectPtr& json = {});

    std::string GetEnvironmentSymbol() const;
    /// The backend's base address, without a slash at the end. Without an environment, this asset's is used.
    std::string GetUrl(std::optional<ENVIRONMENT> environment = {}) const;

    void OnInit() override {}

    ENVIRONMENT Environment = ENVIRONMENT::PRODUCTION;
    std::string LocalIP;
    /// In milliseconds.
    int RequestTimeout = 5000;
    std::vector<std::string> CustomSymbols;
};

}  // namespace core

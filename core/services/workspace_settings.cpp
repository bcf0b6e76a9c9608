/*
 * Reads the backend settings from JSON, writes them back, and derives the build symbols and the
 * base address from them. `Save` is the path that applies a change: it runs `Init`, hands the
 * environment's symbol to the `SymbolsManager`, and then brings the custom symbols into line.
 * `Get` takes the same path without any JSON. The symbol and the default address follow the
 * `Environment` field, not the constant that `GetEnvironment` gives.
 */
#include "core/services/workspace_settings.h"

#include "core/json/json_extensions.h"
#include "core/services/symbols_manager.h"
#include "engine/system/settings.h"

namespace core {

void Describe(EnumType<ENVIRONMENT>& type) {
    type.Name("Tarvex.Services.Nimbrix.WorkspaceSettings+ENVIRONMENT")
        .Value("PRODUCTION", ENVIRONMENT::PRODUCTION)
        .Value("LOCAL", ENVIRONMENT::LOCAL);
}

void WorkspaceSettings::Describe(Type<WorkspaceSettings>& type) {
    type.Name("Tarvex.Services.Nimbrix.WorkspaceSettings")
        .Base<DataAssetSingleton>()
        .Field("Environment", &WorkspaceSettings::Environment)
        .Field("LocalIP", &WorkspaceSettings::LocalIP)
        .Field("RequestTimeout", &WorkspaceSettings::RequestTimeout,
               Above{0, "a request without a deadline could wait for ever"})
        .Field("CustomSymbols", &WorkspaceSettings::CustomSymbols);
}

Ref<WorkspaceSettings> WorkspaceSettings::Get() {
    // Without JSON the fields stay as they are and `Save` returns before the custom symbols, so
    // only the environment's symbol and the two retired ones are touched.
    Instance()->Save();
    return Instance();
}

void WorkspaceSettings::Init(const JSONObjectPtr& json) {
    if (!json) return;
    // A name that matches no value leaves the environment as it was.
    if (const auto named = EnumOf<ENVIRONMENT>().ValueOf(json["environment"].ToText())) {
        Environment = static_cast<ENVIRONMENT>(*named);
    }
    LocalIP = json["localIP"].ToText(LocalIP);
    if (const JSON timeout = json["requestTimeout"]) RequestTimeout = timeout->AsInt();
    // An empty array clears the list. Without an array the old names stay, and `Save` needs them
    // for its comparison.
    if (const JSONArrayPtr symbols = json["customSymbols"].ToArray()) {
        CustomSymbols.clear();
        for (const JSON& name : *symbols) CustomSymbols.push_back(name->Value());
    }
}

JSONObjectPtr WorkspaceSettings::ToJSON() const {
    return JSONObject::Create({{"environment", EnumName(Environment)},
                               {"requestTimeout", RequestTimeout},
                               {"customSymbols", JSONExtensions::SetIntoJSONArray(CustomSymbols)},
                               {"localIP", LocalIP}});
}

void WorkspaceSettings::Save(const JSONObjectPtr& json) {
    Init(json);
    const Ref<SymbolsManager> symbols = SymbolsManager::Get();
    symbols->SetDependentSymbol("ENVIRONMENT", GetEnvironmentSymbol());
    symbols->RemoveIndependentSymbols({"TX_AMPLITUDE", "TX_KINESIS"});

    const JSONObjectPtr switches = json ? json["customSymbols"].ToObject() : nullptr;
    if (!switches) return;
    // This must run before `CustomSymbols` is replaced, since the old names tell which symbols to
    // drop. With A and B held and switches of B false and C true, A is removed, B is passed on as
    // false and C as true.
    for (const std::string& name : CustomSymbols) {
        if (!switches->Has(name)) symbols->RemoveIndependentSymbol(name);
    }
    // Names that are switched off are kept too, so that a later save can still remove them.
    CustomSymbols = switches->Keys();
    for (const auto& [name, active] : switches->Members()) symbols->AffectIndependentSymbol(name, active->AsBool());
}

std::string WorkspaceSettings::GetEnvironmentSymbol() const {
    switch (Environment) {
        case ENVIRONMENT::PRODUCTION: return "TX_PRODUCTION";
        case ENVIRONMENT::LOCAL: return "TX_LOCAL";
    }
    return {};
}

std::string WorkspaceSettings::GetUrl(std::optional<ENVIRONMENT> environment) const {
    switch (environment.value_or(Environment)) {
        case ENVIRONMENT::PRODUCTION: return "https://" + Settings::Current().backend.apiHost;
        case ENVIRONMENT::LOCAL: return "http://" + LocalIP + ":3000";
    }
    throw InvalidOperationError("You have to specify your environment in the Tarvex Admin Editor Settings Window.");
}

}  // namespace core

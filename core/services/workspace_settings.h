#pragma once

#include "core/json/json.h"
#include "core/services/environment.h"
#include "core/toolkit/dictionary.h"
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

/// The build symbols: independent ones that are on or off, and dependent ones of which each key has one.
class SymbolsManager : public DataAssetSingleton<SymbolsManager> {
public:
    static constexpr const char* CACHE_KEY = "SYMBOLS";
    static constexpr const char* FILE_PATH = "symbols.json";

    SymbolsManager() = default;
    explicit SymbolsManager(const JSONObjectPtr& json) { Init(json); }
    static void Describe(Type<SymbolsManager>& type);

    static Ref<SymbolsManager> Get() { return Instance(); }

    void Init(const JSONObjectPtr& json);
    JSONObjectPtr ToJSON() const;

    /// A symbol that is switched off stays listed.
    void AffectIndependentSymbol(const std::string& name, bool active);
    void AffectIndependentSymbols(const Dictionary<std::string, bool>& symbols);
    void AddIndependentSymbol(const std::string& name) { AffectIndependentSymbol(name, true); }
    void RemoveIndependentSymbol(const std::string& name) { AffectIndependentSymbol(name, false); }
    /// For a name that is given twice, these throw `ArgumentError` and change nothing.
    void AddIndependentSymbols(const std::vector<std::string>& names) { AffectAll(names, true); }
    void RemoveIndependentSymbols(const std::vector<std::string>& names) { AffectAll(names, false); }
    bool ContainsIndependentSymbol(const std::string& name) const { return _independentSymbols.ValueOr(name); }

    /// The empty text stands for no symbol.
    void SetDependentSymbol(const std::string& key, std::string symbol) { _dependentSymbols[key] = std::move(symbol); }
    void RemoveDependentSymbol(const std::string& key) { SetDependentSymbol(key, {}); }
    std::string GetDependentSymbol(const std::string& key) const { return _dependentSymbols.ValueOr(key); }

    void Save() { SaveAssets(); }
    void OnInit() override {}

private:
    void AffectAll(const std::vector<std::string>& names, bool active);

    Dictionary<std::string, bool> _independentSymbols;
    Dictionary<std::string, std::string> _dependentSymbols;
};

}  // namespace core

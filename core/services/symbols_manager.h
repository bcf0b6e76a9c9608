#pragma once

#include <string>
#include <vector>

#include "core/json/json.h"
#include "core/toolkit/dictionary.h"
#include "core/toolkit/singleton.h"

namespace core {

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

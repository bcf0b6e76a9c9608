#include "core/services/symbols_manager.h"

#include "core/json/json_extensions.h"

namespace core {

void SymbolsManager::Describe(Type<SymbolsManager>& type) {
    type.Name("Tarvex.Services.DevTools.SymbolsManager")
        .Base<DataAssetSingleton>()
        .Field("_independentSymbols", &SymbolsManager::_independentSymbols)
        .Field("_dependentSymbols", &SymbolsManager::_dependentSymbols);
}

void SymbolsManager::Init(const JSONObjectPtr& json) {
    if (!json) return;
    if (const JSON independent = json["independentSymbols"]) {
        _independentSymbols.clear();
        // The back office sends a list of names, and `ToJSON` writes switches.
        if (const JSONObjectPtr switches = independent->AsObject()) {
            for (const auto& [name, active] : switches->Members()) AffectIndependentSymbol(name, active->AsBool());
        } else {
            for (const JSON& name : independent->Children()) AddIndependentSymbol(name->Value());
        }
    }
    if (const JSONObjectPtr dependent = json["dependentSymbols"].ToObject()) {
        _dependentSymbols.clear();
        for (const auto& [key, symbol] : dependent->Members()) SetDependentSymbol(key, symbol->Value());
    }
}

JSONObjectPtr SymbolsManager::ToJSON() const {
    return JSONObject::Create({{"independentSymbols", DictionnaryExtensions::ConvertToJSON(_independentSymbols)},
                               {"dependentSymbols", DictionnaryExtensions::ConvertToJSON(_dependentSymbols)}});
}

void SymbolsManager::AffectIndependentSymbol(const std::string& name, bool active) {
    if (!name.empty()) _independentSymbols[name] = active;
}

void SymbolsManager::AffectIndependentSymbols(const Dictionary<std::string, bool>& symbols) {
    for (const auto& [name, active] : symbols) AffectIndependentSymbol(name, active);
}

void SymbolsManager::AffectAll(const std::vector<std::string>& names, bool active) {
    Dictionary<std::string, bool> symbols;
    for (const std::string& name : names) {
        if (symbols.contains(name)) throw ArgumentError("The symbol " + name + " is given twice");
        symbols[name] = active;
    }
    AffectIndependentSymbols(symbols);
}

}  // namespace core

#pragma once

#include <map>
#include <optional>
#include <string>

#include "backend/layer.h"

namespace backend {

/// From the device's language to the codes of the backend (French or English) and of the translations (some forty).
class LanguageConverter {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// The language's English name, such as "German". Chinese with a region is "ChineseSimplified" or
    /// "ChineseTraditional", which neither table knows.
    static std::string SystemLanguage();

    /// The device's code in the local (true) or backend (false) table, else that table's English code.
    static std::string GetFromDictionnary(bool local);
    static std::string GetSystemLanguageFormatedForBack() { return GetFromDictionnary(false); }
    static std::string GetSystemLanguageFormated() { return GetFromDictionnary(true); }
    /// None until built.
    static const Table* GetDictionary(bool local);

    static void Initialize() {
        BackInit();
        LocalInit();
    }
    static void BackInit();
    static void LocalInit();
};

}  // namespace backend

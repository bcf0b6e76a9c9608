/*
 * Turns the device's language into a name, and that name into a code from one of two tables: a
 * short one for the backend and a long one for the translations. Both tables live in an engine
 * slot and are built at the first lookup if Initialize has not run. For a device set to "de" the
 * name is "German", which gives "de" for the translations and, having no backend entry, "en" for
 * the backend.
 */
#include "backend/content/language_converter.h"

#include "engine/engine.h"
#include "engine/system/device.h"

namespace backend {
namespace {

struct Tables {
    std::optional<LanguageConverter::Table> back;
    std::optional<LanguageConverter::Table> local;
};

Tables& State() { return Engine::Slot<Tables>(); }

// The device's code is matched against iso, while code is what the local table returns: "he" leads
// to "Hebrew" and then to "iw".
struct Language {
    std::string_view iso;
    std::string_view name;
    std::string_view code;
};

// The translations' codes differ from ISO 639 in places: Belarusian, Hebrew and Indonesian keep older codes.
constexpr Language LANGUAGES[] = {
    {"af", "Afrikaans", "af"},  {"ar", "Arabic", "ar"},     {"eu", "Basque", "eu"},    {"be", "Belarusian", "by"},
    {"bg", "Bulgarian", "bg"},  {"ca", "Catalan", "ca"},    {"zh", "Chinese", "zh"},   {"cs", "Czech", "cs"},
    {"da", "Danish", "da"},     {"nl", "Dutch", "nl"},      {"en", "English", "en"},   {"et", "Estonian", "et"},
    {"fo", "Faroese", "fo"},    {"fi", "Finnish", "fi"},    {"fr", "French", "fr"},    {"de", "German", "de"},
    {"el", "Greek", "el"},      {"he", "Hebrew", "iw"},     {"hu", "Hungarian", "hu"}, {"is", "Icelandic", "is"},
    {"id", "Indonesian", "in"}, {"it", "Italian", "it"},    {"ja", "Japanese", "ja"},  {"ko", "Korean", "ko"},
    {"lv", "Latvian", "lv"},    {"lt", "Lithuanian", "lt"}, {"no", "Norwegian", "no"}, {"pl", "Polish", "pl"},
    {"pt", "Portuguese", "pt"}, {"ro", "Romanian", "ro"},   {"ru", "Russian", "ru"},   {"sh", "SerboCroatian", "sh"},
    {"sk", "Slovak", "sk"},     {"sl", "Slovenian", "sl"},  {"es", "Spanish", "es"},   {"sv", "Swedish", "sv"},
    {"th", "Thai", "th"},       {"tr", "Turkish", "tr"},    {"uk", "Ukrainian", "uk"}, {"vi", "Vietnamese", "vi"},
    {"", "Unknown", "en"},
};

}  // namespace

std::string LanguageConverter::SystemLanguage() {
    const std::string iso = Device::Language();
    // Without a region, "zh" goes on to the table below and becomes plain "Chinese".
    if (iso == "zh" && !Device::Region().empty()) {
        const std::string region = Device::Region();
        return region == "TW" || region == "HK" || region == "MO" ? "ChineseTraditional" : "ChineseSimplified";
    }
    // The two written forms of Norwegian have codes of their own, and the table lists only "no".
    if (iso == "nb" || iso == "nn") return "Norwegian";
    for (const Language& language : LANGUAGES) {
        // The "Unknown" row has an empty iso and is skipped, so an empty device code reaches the
        // final return instead of matching it.
        if (!language.iso.empty() && language.iso == iso) return std::string(language.name);
    }
    return "Unknown";
}

std::string LanguageConverter::GetFromDictionnary(bool local) {
    if (!GetDictionary(local)) Initialize();
    const Table& table = *GetDictionary(local);
    const auto found = table.find(SystemLanguage());
    // Both tables must keep an "English" entry, because at throws without one. "Unknown" is found
    // in the local table as "en", but takes this fallback in the backend table.
    return found != table.end() ? found->second : table.at("English");
}

// The pointer leads into the engine slot, so a table's contents change under its holder when that
// table is built again.
const LanguageConverter::Table* LanguageConverter::GetDictionary(bool local) {
    const std::optional<Table>& table = local ? State().local : State().back;
    return table ? &*table : nullptr;
}

void LanguageConverter::BackInit() { State().back = Table{{"French", "fr"}, {"English", "en"}}; }

void LanguageConverter::LocalInit() {
    Table table;
    for (const Language& language : LANGUAGES) table.emplace(language.name, language.code);
    State().local = std::move(table);
}

}  // namespace backend

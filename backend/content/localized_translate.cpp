/*
 * Flattens JSON translation documents into one map from key to texts by language code, and answers
 * lookups from it. The single dictionary sits in an engine slot, where Init must have made it
 * before GetLocalized is called. The built-in file and the backend's reply both end in the
 * recursive Fill, which adds and overwrites but removes nothing, so LoadBack clears the map first.
 */
#include "backend/content/localized_translate.h"

#include "backend/content/language_converter.h"
#include "backend/requests/api_response.h"
#include "backend/requests/web_request.h"
#include "core/toolkit/vessor_log.h"
#include "core/toolkit/vessor_static_data.h"
#include "engine/engine.h"

namespace backend {
namespace {

// Empty until Init makes the dictionary; an empty optional is what Instance reports as null.
struct TranslateState {
    std::optional<LocalizedTranslate> instance;
};

TranslateState& State() { return Engine::Slot<TranslateState>(); }

}  // namespace

void WordTranslation::Init(const JSONObjectPtr& json) {
    translations = {};
    if (!json) return;
    for (const auto& [code, text] : json->Members()) translations[code] = text.ToText();
}

JSONObjectPtr WordTranslation::ToJSON() const { throw InvalidOperationError("A translation is not written back."); }

std::string WordTranslation::ToString() const {
    std::string text;
    for (const auto& [code, word] : translations) text += "{" + code + ", " + word + "} ";
    return text;
}

// With {"en": "Play", "fr": "Jouer"}, "fr" gives "Jouer" and "de" gives "Play". A text that is
// stored but empty counts as found, so it does not fall back.
std::optional<std::string> WordTranslation::TryGetTranslation(const std::string& language) const {
    if (const std::string* found = translations.Find(language)) return *found;
    if (const std::string* english = translations.Find(std::string("en"))) return *english;
    return std::nullopt;
}

LocalizedTranslate* LocalizedTranslate::Init(std::optional<std::string> route, std::optional<std::string> path) {
    std::optional<LocalizedTranslate>& instance = State().instance;
    if (instance) return &*instance;
    // Nothing is made here, so a later call with a route or a path can still create the
    // dictionary.
    if (!route && !path) return nullptr;
    instance.emplace();
    instance->_routeToBack = std::move(route);
    try {
        // A failed load is logged and the instance stays, with no texts, so lookups give back
        // their keys. Later Init calls return this instance without trying the file again.
        instance->LoadLocalFile(path.value_or(""));
    } catch (const std::exception& error) {
        VessorLog::LogError(std::string(error.what()));
    }
    return &*instance;
}

bool LocalizedTranslate::IsInitialized() { return State().instance.has_value(); }

LocalizedTranslate* LocalizedTranslate::Instance() {
    std::optional<LocalizedTranslate>& instance = State().instance;
    return instance ? &*instance : nullptr;
}

std::string LocalizedTranslate::GetLocalized(const std::string& key, std::optional<std::string> language) {
    LocalizedTranslate* dictionary = Instance();
    if (!dictionary) throw InvalidOperationError("LocalizedTranslate not initialized.");
    const std::string code = language ? *language : LanguageConverter::GetFromDictionnary(true);
    if (dictionary->_words->backfailed) dictionary->LoadBack(dictionary->_routeToBack);
    const auto& translates = dictionary->_words->translates;
    const auto found = translates.find(key);
    if (found == translates.end()) return key;
    return found->second.TryGetTranslation(code).value_or(key);
}

Promise<bool> LocalizedTranslate::LoadBack(std::optional<std::string> route) {
    if (!route) return Promise<bool>::Resolved(false);
    return WebRequest::PostRequest(*route, {}, WebRequest::DEFAULT_TIMEOUT).Then([words = _words](const JSON& reply) {
        if (!reply || !reply->IsObject()) throw Error("The translations' reply is not a JSON object.");
        // Built before the map is cleared, so that a reply which throws here leaves the old texts
        // in place.
        const APIResponse response(reply->AsObject());
        words->backfailed = false;
        words->translates.clear();
        Fill(*words, response.Data);
        return true;
    });
}

void LocalizedTranslate::LoadLocalFile(const std::string& path) {
    const JSON json = VessorStaticData::Instance()->GetJSON(path);
    if (!json || !json->IsObject()) throw Error("Invalid Content.");
    FillDictionary(json->AsObject());
}

void LocalizedTranslate::FillDictionary(const JSONObjectPtr& js, const std::string& upperKey) {
    Fill(*_words, js, upperKey);
}

// For {"menu": {"quit": {"en": "Quit"}}}, the first member of "menu" is an object, so Fill runs
// again with "menu" as upperKey. The first member of "quit" is a text, so it is stored as
// "menu_quit".
void LocalizedTranslate::Fill(Words& words, const JSONObjectPtr& js, const std::string& upperKey) {
    if (!js) return;
    for (const auto& [key, member] : js->Members()) {
        const JSONObjectPtr child = member.ToObject();
        // Entries that are no object, or empty, carry no text.
        if (!child || child->Count() == 0) continue;
        // The first member decides for the whole entry, so a group must not mix texts and
        // subgroups. The count check above makes sure that there is a first member.
        if (child[0] && child[0]->IsObject()) {
            Fill(words, child, key);
        } else {
            // A key that is already present is overwritten, so the entry read last wins.
            words.translates.insert_or_assign(upperKey.empty() ? key : upperKey + "_" + key, WordTranslation(child));
        }
    }
}

}  // namespace backend

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/layer.h"
#include "core/json/json_record.h"
#include "core/toolkit/dictionary.h"
#include "engine/async/promise.h"

namespace backend {

/// One key's texts by language code.
class WordTranslation : public JSONBasedClass {
public:
    WordTranslation() = default;
    explicit WordTranslation(const JSONObjectPtr& json) { WordTranslation::Init(json); }

    void Init(const JSONObjectPtr& json) override;
    /// Throws `InvalidOperationError`: translations are only ever read.
    JSONObjectPtr ToJSON() const override;
    /// "{en, Play} {fr, Jouer} "
    std::string ToString() const;

    /// The text of that language, else the English one, else none.
    std::optional<std::string> TryGetTranslation(const std::string& language) const;

    Dictionary<std::string, std::string> translations;
};

/// The game's translations, by key: from a built-in file, or from the backend. Main thread only.
///
///     {"play": {"en": "Play", "fr": "Jouer"}, "menu": {"quit": {"en": "Quit"}}}   // keys play and menu_quit
class LocalizedTranslate {
public:
    /// Made by the first call that gives a route or a path, from the built-in file alone; later calls give it as it
    /// is. None before that.
    static LocalizedTranslate* Init(std::optional<std::string> route, std::optional<std::string> path);
    static bool IsInitialized();
    static LocalizedTranslate* Instance();

    /// In the device's language without one. A key that is missing, or has neither that language nor English, gives
    /// itself. Throws `InvalidOperationError` before `Init`.
    static std::string GetLocalized(const std::string& key, std::optional<std::string> language = {});

    /// Replaces every translation with the backend's; on a failure the old ones stay.
    Promise<bool> LoadBack(std::optional<std::string> route);
    /// Throws "Invalid Content." when the built-in store has no document there.
    void LoadLocalFile(const std::string& path);
    void FillDictionary(const JSONObjectPtr& js, const std::string& upperKey = {});

    const std::map<std::string, WordTranslation>& Translates() const { return _words->translates; }

private:
    struct Words {
        std::map<std::string, WordTranslation> translates;
        bool backfailed = false;
    };

    static void Fill(Words& words, const JSONObjectPtr& js, const std::string& upperKey = {});

    /// Shared with a reload on its way, so that its reply fills this dictionary and never one that is gone.
    std::shared_ptr<Words> _words = std::make_shared<Words>();
    std::optional<std::string> _routeToBack;
};

}  // namespace backend

#include "engine/system/preferences.h"

#include <fmt/format.h>

#include <mutex>
#include <utility>

#include "engine/async/thread_pool.h"
#include "engine/engine.h"
#include "engine/system/log.h"
#include "engine/system/preference_file.h"

namespace engine {
namespace {

class Store {
public:
    Store() {
        RunOnMainThread([] { Engine::Current().saving.AddListener([] { Preferences::Save(); }); });
    }

    /// Calls `work(store)` under the lock, with the file loaded. Problems are logged only once the lock is free,
    /// because a listener of the log may use the store.
    template <class F>
    static auto Use(F work) {
        Store& store = Engine::Slot<Store>();
        std::unique_lock lock(store._mutex);
        if (!std::exchange(store._loaded, true)) store.Load();
        auto result = work(store);
        const std::vector<LogLine> problems = std::exchange(store._problems, {});
        lock.unlock();
        for (const LogLine& problem : problems) Log::Write(problem.level, problem.message);
        return result;
    }

    bool Has(std::string_view key) const { return _values.contains(key); }

    std::optional<PreferenceFile::Value> Raw(std::string_view key) const {
        const auto found = _values.find(key);
        if (found == _values.end()) return std::nullopt;
        return found->second;
    }

    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const auto found = _values.find(key);
        if (found == _values.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
        return std::get<T>(found->second);
    }

    /// No value deletes the key. True if that changed anything.
    bool Put(std::string_view key, std::optional<PreferenceFile::Value> value) {
        const auto found = _values.find(key);
        if (found == _values.end() ? !value : value == found->second) return false;
        _changed.emplace(key);
        if (value) {
            _values.insert_or_assign(std::string(key), std::move(*value));
        } else {
            _values.erase(found);
        }
        return true;
    }

    /// Even with nothing changed, since the file may have lost what it held.
    bool Save() {
        try {
            // What was made up in place of the real values must not replace them.
            if (_unread) {
                if (_changed.empty()) return true;
                throw Error("it could not be read at start-up");
            }
            SettingAsideDamage([&] { _file.Write(_values, _changed); });
            _changed.clear();
            return true;
        } catch (const std::exception& error) {
            Report(LogLevel::ERROR, fmt::format("Cannot save {}: {}", _file.Path().string(), error.what()));
            return false;
        }
    }

private:
    void Load() {
        try {
            SettingAsideDamage([&] { _values = _file.Read(); });
        } catch (const std::exception& error) {
            _unread = true;
            Report(LogLevel::ERROR, fmt::format("Cannot read {}: {}. Nothing will be saved in this run.",
                                                _file.Path().string(), error.what()));
        }
    }

    /// Runs `access`, and once more on a new file if the present one turns out damaged. The new file is begun from
    /// what the game holds, and from what the game's own table held if the damage lay only beside it.
    template <class F>
    void SettingAsideDamage(F access) {
        try {
            access();
        } catch (const PreferenceFile::DamagedError& error) {
            const std::filesystem::path kept = _file.SetAside();
            Report(LogLevel::WARNING, fmt::format("{} is damaged ({}). It is kept as {}, and a new one is begun.",
                                                  _file.Path().string(), error.what(), kept.filename().string()));
            access();
            for (const auto& [key, value] : error.Kept()) _values.emplace(key, value);
        }
    }

    void Report(LogLevel level, std::string message) { _problems.push_back({level, std::move(message)}); }

    std::mutex _mutex;
    PreferenceFile _file{Engine::Current().Options().dataDir / "preferences.db"};
    PreferenceFile::Values _values;
    PreferenceFile::Keys _changed;
    std::vector<LogLine> _problems;
    bool _loaded = false;
    bool _unread = false;
};

template <class T>
std::optional<T> Get(std::string_view key) {
    return Store::Use([&](Store& store) { return store.Get<T>(key); });
}

void Put(std::string_view key, std::optional<PreferenceFile::Value> value) {
    Store::Use([&](Store& store) { return store.Put(key, std::move(value)); });
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return Store::Use([&](Store& store) { return store.Has(key); });
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const std::optional<std::int64_t> value = Get<std::int64_t>(key);
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return static_cast<float>(Get<double>(key).value_or(fallback));
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key).value_or(std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, std::int64_t{value}); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, double{value}); }
void Preferences::SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }
void Preferences::DeleteKey(std::string_view key) { Put(key, std::nullopt); }

void Preferences::CopyKey(std::string_view from, std::string_view to) {
    Store::Use([&](Store& store) {
        auto value = store.Raw(from);
        return value && store.Put(to, std::move(value));
    });
}

bool Preferences::Save() {
    return Store::Use([](Store& store) { return store.Save(); });
}

}  // namespace engine

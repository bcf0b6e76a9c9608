#include "engine/system/preference_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>

#include "engine/system/data_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// How long to wait for another copy of the program to finish its save.
constexpr int LOCK_WAIT_MS = 2000;

/// What SQLite keeps beside the store: its journal, or its write-ahead log and the index of that. They belong to it.
constexpr std::string_view SIDE_FILES[] = {"-journal", "-wal", "-shm"};

fs::path SideFile(const fs::path& store, std::string_view suffix) { return store.string() + std::string(suffix); }

/// Whether anything at all is there, a link to nowhere too.
bool Present(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

/// The store and what lies beside it must be files of the data folder itself, since writing through a link or a
/// second name would write wherever that points, and reading a FIFO would wait for ever.
void CheckArePlainFiles(const fs::path& store) {
    if (const std::optional<std::string> why = NotAPlainFile(store)) {
        throw PreferenceFile::DamagedError(fmt::format("it is {}", *why));
    }
    for (const std::string_view suffix : SIDE_FILES) {
        const fs::path side = SideFile(store, suffix);
        if (const std::optional<std::string> why = NotAPlainFile(side)) {
            throw PreferenceFile::DamagedError(fmt::format("{} is {}", side.filename().string(), *why));
        }
    }
}

/// Closing it rolls back a transaction that is still open.
class Database {
public:
    Database(const fs::path& path, int flags) {
        sqlite3* handle = nullptr;
        // The folder's path has no link in it, so none is followed anywhere on the way.
        const int result = sqlite3_open_v2(path.c_str(), &handle, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
        _handle.reset(handle);
        // What took the store's place since it was looked at is damage as well.
        if (result == SQLITE_CANTOPEN) CheckArePlainFiles(path);
        Check(result);
        sqlite3_busy_timeout(handle, LOCK_WAIT_MS);
    }

    sqlite3* Handle() const { return _handle.get(); }
    void Execute(const char* sql) const { Check(sqlite3_exec(Handle(), sql, nullptr, nullptr, nullptr)); }

    int Check(int result) const {
        switch (result) {
            case SQLITE_OK:
            case SQLITE_ROW:
            case SQLITE_DONE: return result;
            // Our statements are fixed, so a plain error means a table that is not ours.
            case SQLITE_ERROR:
            case SQLITE_CORRUPT:
            case SQLITE_NOTADB: throw PreferenceFile::DamagedError(sqlite3_errmsg(Handle()));
            default: throw Error(sqlite3_errmsg(Handle()));
        }
    }

private:
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _handle{nullptr, sqlite3_close};
};

class Statement {
public:
    Statement(const Database& database, const char* sql) : _database(database) {
        sqlite3_stmt* handle = nullptr;
        _database.Check(sqlite3_prepare_v2(database.Handle(), sql, -1, &handle, nullptr));
        _handle.reset(handle);
    }

    bool NextRow() { return _database.Check(sqlite3_step(_handle.get())) == SQLITE_ROW; }

    template <class... Parameters>
    void Run(const Parameters&... parameters) {
        int index = 0;
        (_database.Check(Bind(++index, parameters)), ...);
        NextRow();
        sqlite3_reset(_handle.get());
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle.get(), column));
        return text ? std::string(text, sqlite3_column_bytes(_handle.get(), column)) : std::string();
    }

    PreferenceFile::Value Value(int column) const {
        switch (sqlite3_column_type(_handle.get(), column)) {
            case SQLITE_INTEGER: return sqlite3_column_int64(_handle.get(), column);
            case SQLITE_FLOAT: return sqlite3_column_double(_handle.get(), column);
            case SQLITE_TEXT: return Text(column);
            default: return {};
        }
    }

private:
    int Bind(int index, std::monostate) { return sqlite3_bind_null(_handle.get(), index); }
    int Bind(int index, std::int64_t value) { return sqlite3_bind_int64(_handle.get(), index, value); }
    int Bind(int index, double value) { return sqlite3_bind_double(_handle.get(), index, value); }
    int Bind(int index, const std::string& text) {
        return sqlite3_bind_text64(_handle.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int Bind(int index, const PreferenceFile::Value& value) {
        return std::visit([&](const auto& held) { return Bind(index, held); }, value);
    }

    const Database& _database;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> _handle{nullptr, sqlite3_finalize};
};

}  // namespace

bool PreferenceFile::Exists() const { return Present(_path); }

PreferenceFile::Values PreferenceFile::Read() const {
    if (!Exists()) return {};
    CheckArePlainFiles(_path);

    // Writable where it can be, so that a save which a kill cut short is rolled back.
    const Database database(_path, SQLITE_OPEN_READWRITE);
    database.Execute("BEGIN");
    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") throw DamagedError("it fails the integrity check");
    // An empty database is what a kill during the first save leaves.
    if (!Statement(database, "SELECT 1 FROM sqlite_schema").NextRow()) return {};

    Values values;
    for (Statement rows(database, "SELECT key, value FROM preferences"); rows.NextRow();) {
        values.emplace(rows.Text(0), rows.Value(1));
    }
    return values;
}

void PreferenceFile::Write(const Values& values, const Keys& changed) const {
    CheckArePlainFiles(_path);
    const Database database(_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    database.Execute("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    Statement put(database, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
    Statement remove(database, "DELETE FROM preferences WHERE key = ?");
    for (const std::string& key : changed) {
        const auto found = values.find(key);
        found == values.end() ? remove.Run(key) : put.Run(key, found->second);
    }
    database.Execute("COMMIT");
}

fs::path PreferenceFile::SetAside() const {
    const fs::path target = FreeDamagedName(_path);
    // A link is renamed itself, never what it points to. A journal may be all that is left of the file.
    if (Present(_path)) fs::rename(_path, target);

    // A journal belongs to the old file, and may be what mends it.
    for (const std::string_view suffix : SIDE_FILES) {
        std::error_code none;
        fs::rename(SideFile(_path, suffix), SideFile(target, suffix), none);
    }
    return target;
}

}  // namespace engine

#include "engine/system/preference_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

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

/// The file is private, as the folder is, and SQLite gives its journal and write-ahead log the mode of the file.
void MakePrivate(const fs::path& store) {
    struct stat status {};
    if (lstat(store.c_str(), &status) != 0) {
        const int made = open(store.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (made < 0 && errno != EEXIST) throw Error(fmt::format("it cannot be made ({})", std::strerror(errno)));
        if (made >= 0) close(made);
    } else if (S_ISREG(status.st_mode) && (status.st_mode & 077) != 0) {
        // One made before the store was private. Where it cannot be changed, it is still used.
        chmod(store.c_str(), status.st_mode & 0700);
    }
}

/// Closing it rolls back a transaction that is still open. Nothing that the file holds runs: no trigger, no view, no
/// function that a table's definition names.
class Database {
public:
    Database(const fs::path& path, int flags) {
        // The journal's name is 8 bytes longer, and SQLite opens no file whose journal could not be named.
        const std::size_t longest = static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - 8;
        if (path.native().size() > longest) {
            throw Error(fmt::format("its path is too long ({} bytes, and SQLite takes at most {})",
                                    path.native().size(), longest));
        }
        if (flags & SQLITE_OPEN_CREATE) MakePrivate(path);
        sqlite3* handle = nullptr;
        // The folder's path has no link in it, so none is followed anywhere on the way.
        const int result =
            sqlite3_open_v2(path.c_str(), &handle, (flags & ~SQLITE_OPEN_CREATE) | SQLITE_OPEN_NOFOLLOW, nullptr);
        _handle.reset(handle);
        // What took the store's place since it was looked at is damage as well.
        if (result == SQLITE_CANTOPEN) CheckArePlainFiles(path);
        Check(result);
        for (const auto& [option, value] : {std::pair{SQLITE_DBCONFIG_DEFENSIVE, 1},
                                            {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                                            {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
                                            {SQLITE_DBCONFIG_ENABLE_VIEW, 0}}) {
            Check(sqlite3_db_config(handle, option, value, nullptr));
        }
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

    bool IsNull(int column) const { return sqlite3_column_type(_handle.get(), column) == SQLITE_NULL; }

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

/// How the game makes its table. SQLite keeps the statement as it was given, without "IF NOT EXISTS".
constexpr const char* TABLE_SQL = "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)";

/// What the file holds besides rows.
struct Schema {
    bool empty = true;
    /// The game's table, as the game makes it, and the index of its key.
    bool ours = false;
    /// Anything else: a trigger, a view, another table or index, or a table of that name made otherwise.
    std::vector<std::string> foreign;
    std::size_t foreignCount = 0;

    /// The damage, naming the first few of what is foreign.
    std::string Fault() const {
        std::string named;
        for (const std::string& thing : foreign) named += (named.empty() ? "" : ", ") + thing;
        if (foreignCount > foreign.size()) named += fmt::format(" and {} more", foreignCount - foreign.size());
        return "it holds what the game never made: " + named;
    }
};

/// A name from the file, in a form that cannot spoil a line of the log.
std::string Shown(const std::string& name) {
    constexpr std::size_t LONGEST = 40;
    std::string shown;
    for (const char c : name.substr(0, LONGEST)) shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    return fmt::format("\"{}{}\"", shown, name.size() > LONGEST ? "..." : "");
}

/// Reads only the schema table itself, which runs nothing.
Schema ReadSchema(const Database& database) {
    constexpr std::size_t NAMED = 3;
    Schema schema;
    bool table = false;
    bool index = false;
    for (Statement rows(database, "SELECT type, name, tbl_name, sql FROM sqlite_schema"); rows.NextRow();) {
        schema.empty = false;
        const std::string type = rows.Text(0);
        const std::string name = rows.Text(1);
        if (!table && type == "table" && name == "preferences" && !rows.IsNull(3) && rows.Text(3) == TABLE_SQL) {
            table = true;
        } else if (!index && type == "index" && name == "sqlite_autoindex_preferences_1" &&
                   rows.Text(2) == "preferences" && rows.IsNull(3)) {
            index = true;
        } else if (++schema.foreignCount <= NAMED) {
            const bool known = type == "table" || type == "index" || type == "view" || type == "trigger";
            schema.foreign.push_back(fmt::format("{} {}", known ? type : "something", Shown(name)));
        }
    }
    schema.ours = table && index;
    if (table && !index) {
        ++schema.foreignCount;
        schema.foreign.emplace_back("the table \"preferences\" without the index of its key");
    }
    return schema;
}

PreferenceFile::Values ReadRows(const Database& database) {
    PreferenceFile::Values values;
    for (Statement rows(database, "SELECT key, value FROM preferences"); rows.NextRow();) {
        values.emplace(rows.Text(0), rows.Value(1));
    }
    return values;
}

bool PassesCheck(const Database& database, const char* pragma) {
    Statement check(database, pragma);
    return check.NextRow() && check.Text(0) == "ok";
}

}  // namespace

bool PreferenceFile::Exists() const { return Present(_path); }

std::optional<PreferenceFile::Identity> PreferenceFile::IdentityNow() const {
    struct stat status {};
    if (lstat(_path.c_str(), &status) != 0) return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

PreferenceFile::Values PreferenceFile::Read() {
    _identity = std::nullopt;
    if (!Exists()) return {};
    CheckArePlainFiles(_path);

    // Writable where it can be, so that a save which a kill cut short is rolled back.
    const Database database(_path, SQLITE_OPEN_READWRITE);
    database.Execute("BEGIN");
    const Schema schema = ReadSchema(database);
    _identity = IdentityNow();
    if (schema.foreign.empty()) {
        if (!PassesCheck(database, "PRAGMA integrity_check(1)")) throw DamagedError("it fails the integrity check");
        // An empty database is what a kill during the first save leaves.
        return schema.empty ? Values() : ReadRows(database);
    }

    // The game's own rows are still its own, and read without a look at any index, which could be one that costs
    // without end to check. Nothing else is read.
    Values kept;
    if (schema.ours && PassesCheck(database, "PRAGMA quick_check(1)")) {
        try {
            kept = ReadRows(database);
        } catch (const Error&) {
            kept.clear();
        }
    }
    throw DamagedError(schema.Fault(), std::move(kept));
}

void PreferenceFile::Write(const Values& values, const Keys& changed) {
    if (values.empty() && changed.empty()) return;
    CheckArePlainFiles(_path);
    const Database database(_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);

    // The game's table, or none yet. Anything else is damage, whenever it came.
    const auto isOurs = [&] {
        const Schema schema = ReadSchema(database);
        if (!schema.foreign.empty()) throw DamagedError(schema.Fault());
        return schema.ours;
    };
    // What the file lacks of what the game holds. Another file in its place lacks all of it.
    const auto lacking = [&] {
        Keys held;
        if (_identity && _identity == IdentityNow()) {
            for (Statement keys(database, "SELECT key FROM preferences"); keys.NextRow();) held.insert(keys.Text(0));
        }
        Keys lacks;
        for (const auto& [key, value] : values) {
            // A value of a kind that we never write is another program's, and only the file has it.
            if (!held.contains(key) && !std::holds_alternative<std::monostate>(value)) lacks.insert(key);
        }
        return lacks;
    };

    // Most saves change nothing, and a look takes no lock that a read-only folder would refuse.
    if (changed.empty()) {
        database.Execute("BEGIN");
        const bool whole = isOurs() && lacking().empty();
        database.Execute("COMMIT");
        if (whole) return;
    }

    database.Execute("BEGIN IMMEDIATE");
    if (!isOurs()) database.Execute(TABLE_SQL);
    Keys writing = lacking();
    writing.insert(changed.begin(), changed.end());
    Statement put(database, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
    Statement remove(database, "DELETE FROM preferences WHERE key = ?");
    for (const std::string& key : writing) {
        const auto found = values.find(key);
        found == values.end() ? remove.Run(key) : put.Run(key, found->second);
    }
    database.Execute("COMMIT");
    _identity = IdentityNow();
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

#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include <sys/types.h>

#include "engine/system/error.h"

namespace engine {

/// The SQLite file behind `Preferences`. It is open only during a call, so several programs can share it.
class PreferenceFile {
public:
    /// The empty alternative stands for a stored value of a kind that we never write.
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// The file itself is at fault, as opposed to the disk or another program's lock. Anything but a plain file with
    /// one name in place of the file or of one beside it (its journal, write-ahead log or its index) is at fault too.
    class DamagedError : public Error {
    public:
        using Error::Error;
        DamagedError(const std::string& why, Values kept) : Error(why), _kept(std::move(kept)) {}

        /// What the game's own table held, when the damage was only something beside it that the game never made.
        const Values& Kept() const { return _kept; }

    private:
        Values _kept;
    };

    explicit PreferenceFile(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& Path() const { return _path; }
    bool Exists() const;

    Values Read();
    /// In one transaction. A changed key that `values` lacks is deleted. Whatever else of `values` the file does not
    /// hold, since it is not the file that was last read or written or since its rows went, is written too.
    void Write(const Values& values, const Keys& changed);
    /// Renames the file, and what lies beside it, to a free name that ends in ".damaged", and gives that. A link is
    /// renamed itself.
    std::filesystem::path SetAside() const;

private:
    /// Tells one file from another that took its name.
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const Identity&) const = default;
    };

    std::optional<Identity> IdentityNow() const;

    std::filesystem::path _path;
    /// Of the file as last read or written; nothing when there was none.
    std::optional<Identity> _identity;
};

}  // namespace engine

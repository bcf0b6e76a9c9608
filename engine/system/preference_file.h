#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <variant>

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
    };

    explicit PreferenceFile(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& Path() const { return _path; }
    bool Exists() const;

    Values Read() const;
    /// In one transaction. A changed key that `values` lacks is deleted.
    void Write(const Values& values, const Keys& changed) const;
    /// Renames the file, and what lies beside it, to a free name that ends in ".damaged", and gives that. A link is
    /// renamed itself.
    std::filesystem::path SetAside() const;

private:
    std::filesystem::path _path;
};

}  // namespace engine

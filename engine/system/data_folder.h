#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/system/error.h"

namespace engine {

/// Another copy of the game is running on the same data folder.
class DataFolderInUseError : public Error {
public:
    using Error::Error;
};

/// An open file, closed when this goes.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(FileDescriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            Close();
            _descriptor = std::exchange(other._descriptor, -1);
        }
        return *this;
    }

    int Get() const { return _descriptor; }
    explicit operator bool() const { return _descriptor >= 0; }

private:
    void Close();

    int _descriptor = -1;
};

/// Hears, in a sentence, what was set aside on the way to a file of the data folder.
using SetAsideReport = std::function<void(const std::string&)>;

/// The folder that keeps what the game saves between runs, for one game at a time: it stays locked while this object
/// lives, and the lock goes with the process however it ends, a kill too.
class DataFolder {
public:
    /// Makes the folder, private, if need be, and resolves its path, so that what lies in it can be opened without
    /// following any link. Throws `DataFolderInUseError` when another game holds it.
    DataFolder(const std::filesystem::path& folder, const SetAsideReport& report);

    /// Without links.
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    FileDescriptor _lock;
};

/// Why what is at `path` is not a file of the folder's own: a link, a second name of a file, a folder, a FIFO and so
/// on. Nothing when it is a plain file with one name, or when nothing is there.
std::optional<std::string> NotAPlainFile(const std::filesystem::path& path);
/// The same for a folder that the game keeps.
std::optional<std::string> NotAPlainFolder(const std::filesystem::path& path);

/// `path` with ".damaged", or ".2.damaged" and so on, after it: a name that is free.
std::filesystem::path FreeDamagedName(const std::filesystem::path& path);

/// Renames what is at `path` (a link itself, never what it points to) to a free damaged name, and tells `report`.
void SetAside(const std::filesystem::path& path, const std::string& why, const SetAsideReport& report);

/// Opens a file that the game keeps in its data folder with the `open` flags, and never through a link: whatever
/// stands in its place and is not a plain file with one name is set aside first. With O_CREAT a new file takes its
/// place; without, an empty descriptor says that there is none. Throws `Error` when the file cannot be opened.
FileDescriptor OpenKeptFile(const std::filesystem::path& path, int flags, const SetAsideReport& report);

/// Makes a folder that the game keeps in its data folder, setting aside whatever else is in its place.
void MakeKeptFolder(const std::filesystem::path& path, const SetAsideReport& report);

/// All of a file that outside hands name, such as the settings, read without hanging on a FIFO and never more than
/// `limit` bytes. Throws `Error` with the reason alone, so that the caller names the file.
std::string ReadBoundedFile(const std::filesystem::path& path, std::size_t limit);

}  // namespace engine

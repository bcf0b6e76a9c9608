#include "engine/system/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Its lock is what tells a second game that the folder is taken.
constexpr std::string_view LOCK_FILE = "towerhaul.lock";

std::string ErrorText(int error) { return std::strerror(error); }

/// What a thing of that status is, when it is not a plain file with one name.
std::optional<std::string> KindOf(const struct stat& status) {
    if (S_ISREG(status.st_mode)) {
        if (status.st_nlink > 1) return "a hard link (a second name of another file)";
        return std::nullopt;
    }
    if (S_ISLNK(status.st_mode)) return "a link";
    if (S_ISDIR(status.st_mode)) return "a folder";
    if (S_ISFIFO(status.st_mode)) return "a FIFO";
    if (S_ISSOCK(status.st_mode)) return "a socket";
    return "a device";
}

/// The status of the thing itself, a link too; nothing when nothing is there.
std::optional<struct stat> StatusOf(const fs::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return std::nullopt;
    return status;
}

std::string SizeText(std::size_t bytes) {
    constexpr std::size_t MIB = 1 << 20;
    if (bytes % MIB == 0) return fmt::format("{} MiB", bytes / MIB);
    return fmt::format("{} bytes", bytes);
}

/// Opened for reading without waiting for a writer, as a regular file. Throws the reason alone.
FileDescriptor OpenRegularFile(const fs::path& path, struct stat& status) {
    FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file) throw Error(fmt::format("cannot be read ({})", ErrorText(errno)));
    if (fstat(file.Get(), &status) != 0) throw Error(fmt::format("cannot be read ({})", ErrorText(errno)));
    if (!S_ISREG(status.st_mode)) throw Error(fmt::format("is not a regular file but {}", *KindOf(status)));
    return file;
}

}  // namespace

void FileDescriptor::Close() {
    if (_descriptor >= 0) close(_descriptor);
    _descriptor = -1;
}

DataFolder::DataFolder(const fs::path& folder, const SetAsideReport& report) {
    std::error_code error;
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    // A folder that cannot be made is told of by whatever then fails to write there.
    _path = fs::canonical(folder, error);
    if (error) {
        _path = fs::absolute(folder, error);
        return;
    }

    try {
        _lock = OpenKeptFile(_path / LOCK_FILE, O_RDWR | O_CREAT, report);
    } catch (const Error&) {
        // In a folder where nothing can be made, nothing can be saved either, so two games cannot spoil it.
        try {
            _lock = OpenKeptFile(_path / LOCK_FILE, O_RDONLY, report);
        } catch (const Error&) {
            return;
        }
    }
    if (_lock && flock(_lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw DataFolderInUseError(
            fmt::format("The data folder {} is in use by another copy of the game.", _path.string()));
    }
}

std::optional<std::string> NotAPlainFile(const fs::path& path) {
    const std::optional<struct stat> status = StatusOf(path);
    return status ? KindOf(*status) : std::nullopt;
}

std::optional<std::string> NotAPlainFolder(const fs::path& path) {
    const std::optional<struct stat> status = StatusOf(path);
    if (!status || S_ISDIR(status->st_mode)) return std::nullopt;
    return S_ISREG(status->st_mode) ? "a file" : KindOf(*status);
}

fs::path FreeDamagedName(const fs::path& path) {
    fs::path target = path.string() + ".damaged";
    for (int number = 2; StatusOf(target); ++number) target = fmt::format("{}.{}.damaged", path.string(), number);
    return target;
}

void SetAside(const fs::path& path, const std::string& why, const SetAsideReport& report) {
    const fs::path target = FreeDamagedName(path);
    if (rename(path.c_str(), target.c_str()) != 0) {
        throw Error(fmt::format("{} is {}, and cannot be set aside: {}", path.string(), why, ErrorText(errno)));
    }
    report(fmt::format("{} was {}, not a file of the game's own. It is set aside as {}.", path.string(), why,
                       target.filename().string()));
}

FileDescriptor OpenKeptFile(const fs::path& path, int flags, const SetAsideReport& report) {
    // Truncating happens at the open, before the file can be looked at: it would empty another name's file.
    const int opening = (flags & ~O_TRUNC) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    for (int attempt = 0;; ++attempt) {
        FileDescriptor file(open(path.c_str(), opening, 0600));
        const int openError = errno;
        std::optional<std::string> why;
        if (file) {
            struct stat status {};
            if (fstat(file.Get(), &status) != 0) {
                throw Error(fmt::format("{} cannot be opened: {}", path.string(), ErrorText(errno)));
            }
            why = KindOf(status);
            if (!why) {
                if (!(flags & O_NONBLOCK)) fcntl(file.Get(), F_SETFL, fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
                if ((flags & O_TRUNC) && ftruncate(file.Get(), 0) != 0) {
                    throw Error(fmt::format("{} cannot be emptied: {}", path.string(), ErrorText(errno)));
                }
                return file;
            }
            file = {};
        } else if (openError == ENOENT && !(flags & O_CREAT)) {
            return {};
        } else {
            // A link refuses the open, and so do a folder and a FIFO with no reader.
            why = NotAPlainFile(path);
            if (!why) throw Error(fmt::format("{} cannot be opened: {}", path.string(), ErrorText(openError)));
        }
        if (attempt > 0)
            throw Error(fmt::format("{} cannot be opened: {} keeps taking its place", path.string(), *why));
        SetAside(path, *why, report);
    }
}

void MakeKeptFolder(const fs::path& path, const SetAsideReport& report) {
    if (const std::optional<std::string> why = NotAPlainFolder(path)) SetAside(path, *why, report);
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        throw Error(fmt::format("{} cannot be made: {}", path.string(), ErrorText(errno)));
    }
    if (const std::optional<std::string> why = NotAPlainFolder(path)) {
        throw Error(fmt::format("{} cannot be made: {} keeps taking its place", path.string(), *why));
    }
}

std::string ReadBoundedFile(const fs::path& path, std::size_t limit) {
    struct stat status {};
    const FileDescriptor file = OpenRegularFile(path, status);
    const auto tooLong = [&] { return Error(fmt::format("is longer than {}", SizeText(limit))); };
    if (static_cast<std::uintmax_t>(status.st_size) > limit) throw tooLong();
    // The size can change after the look, so the reading stops one byte past the limit whatever it said.
    constexpr std::size_t CHUNK = 64 * 1024;
    std::string text;
    std::size_t size = 0;
    while (size <= limit) {
        text.resize(size + std::min(CHUNK, limit + 1 - size));
        const ssize_t got = read(file.Get(), text.data() + size, text.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw Error(fmt::format("cannot be read ({})", ErrorText(errno)));
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    if (size > limit) throw tooLong();
    text.resize(size);
    return text;
}

}  // namespace engine

/*
 * Finds the program's folders and probes, reads and renames files so that a FIFO, folder or link
 * at a name cannot stall the game. Whole-file reads open without blocking, then take kind and size
 * from the open descriptor before they read. Questions about a name alone open nothing.
 * `applicationPath` and `storagePath` look the folders up in the current scope, so `Folders` must
 * have been provided first, or `service` ends the program.
 */
#include "runtime/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"

namespace rt {
namespace {

// An unset, empty or relative value is passed over, as XDG asks. With HOME=/home/p and ".config"
// the fallback is /home/p/.config; without HOME it is relative to the working directory.
Path xdgFolder(const char* variable, const char* belowHome) {
    const char* set = std::getenv(variable);
    if (set && Path(set).is_absolute()) return set;
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / belowHome;
}

/// A file opened for reading without waiting on a FIFO, closed when it goes; `fd` is -1 when it failed.
struct ReadOnly {
    // O_NONBLOCK lets the open of a FIFO without a writer return at once, and O_CLOEXEC keeps the
    // descriptor out of any program started with exec.
    explicit ReadOnly(const Path& path, int extraFlags = 0)
        : fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | extraFlags)) {}
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;
    ~ReadOnly() {
        if (fd >= 0) ::close(fd);
    }
    const int fd;
};

/// The bytes of the regular file that `file` holds open.
std::optional<std::string> readOpened(const ReadOnly& file, std::uintmax_t mostBytes, std::string* whyNot) {
    const auto fail = [&](int cause) {
        if (whyNot) *whyNot = fmt::format("cannot be read ({})", std::generic_category().message(cause));
        return std::nullopt;
    };
    // Callers build `file` within the call itself, so errno is still the one that open left.
    if (file.fd < 0) return fail(errno);
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) return fail(errno);
    // A folder opens read-only without an error, so it has to be told apart here.
    if (!S_ISREG(status.st_mode)) return fail(S_ISDIR(status.st_mode) ? EISDIR : ENOTSUP);
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > mostBytes) {
        if (whyNot) *whyNot = fmt::format("is larger than {} bytes", mostBytes);
        return std::nullopt;
    }
    // The size is settled here: bytes appended later are left out, and a size of 0 skips the loop
    // and gives an empty string, not nothing.
    std::string bytes(size, '\0');
    for (std::size_t got = 0; got < bytes.size();) {
        const ssize_t read = ::read(file.fd, bytes.data() + got, bytes.size() - got);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return fail(errno);
        if (read == 0) return fail(EIO);  // shorter than it was a moment ago
        got += static_cast<std::size_t>(read);
    }
    return bytes;
}

}  // namespace

Path Folders::findApplicationFolder(const std::string& name) {
    std::error_code error;
    // For /usr/bin/game this is /usr/bin, and the installed folder is then /usr/share/games/NAME.
    // An unreadable link gives an empty path, which leaves "data" relative to the working
    // directory.
    const Path beside = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    // Not share/NAME, which under the prefix ~/.local is the storage folder.
    const Path installed = beside.parent_path() / "share" / "games" / name;
    return std::filesystem::is_directory(installed, error) ? installed : beside / "data";
}

Folders Folders::ofThisProgram(const std::string& name) {
    Folders folders{findApplicationFolder(name), xdgFolder("XDG_DATA_HOME", ".local/share") / name,
                    xdgFolder("XDG_CONFIG_HOME", ".config") / name};
    std::error_code ignored;  // without a storage folder the game plays from memory
    std::filesystem::create_directories(folders.storage, ignored);
    return folders;
}

Path applicationPath(const Path& relative) {
    return service<Folders>().application / relative;
}

Path storagePath(const Path& relative) {
    return service<Folders>().storage / relative;
}

FileKind fileKind(const Path& path, bool throughLinks) {
    std::error_code error;
    auto status = std::filesystem::symlink_status(path, error);
    // A name that cannot even be looked at, in a folder closed to the game, is as good as missing.
    if (!std::filesystem::status_known(status) || !std::filesystem::exists(status)) return FileKind::Missing;
    // The test for Missing is already past, so a link to nothing comes out as Other: its name is
    // taken.
    if (throughLinks && std::filesystem::is_symlink(status)) status = std::filesystem::status(path, error);
    return std::filesystem::is_regular_file(status) ? FileKind::Regular : FileKind::Other;
}

bool fileExists(const Path& path) {
    return fileKind(path, true) == FileKind::Regular;
}

std::optional<std::string> readFile(const Path& path, std::uintmax_t mostBytes, std::string* whyNot) {
    // The kind and size are asked of the file that is read, so nothing swapped in after them is waited on.
    return readOpened(ReadOnly(path), mostBytes, whyNot);
}

std::optional<std::string> readFileNotFollowing(const Path& path, std::uintmax_t mostBytes,
                                                std::string* whyNot) {
    // Only a link as the last part of the path is refused; links among its folders are still
    // followed.
    return readOpened(ReadOnly(path, O_NOFOLLOW), mostBytes, whyNot);
}

std::optional<std::string> readFileStart(const Path& path, std::size_t count) {
    const ReadOnly file(path);
    struct stat status {};
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string bytes(count, '\0');
    const ssize_t got = ::read(file.fd, bytes.data(), count);
    if (got < 0) return std::nullopt;
    // Asking 8 bytes of a 3-byte file gives 3, without zero padding.
    bytes.resize(static_cast<std::size_t>(got));
    return bytes;
}

// Compares device and inode together, since inode numbers repeat between file systems. As lstat
// does not follow links, a link at `name` that leads to the open file does not count as that file.
bool standsAt(int file, const Path& name) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(file, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

std::optional<Path> moveAside(const Path& path, std::string_view tag, std::error_code& error) {
    for (int n = 1; n < 1000; ++n) {
        // `+=` extends the name itself, where `/` would add a folder level: "save" with the tag
        // "aside" becomes "save.aside1".
        const Path aside = Path(path) += fmt::format(".{}{}", tag, n);
        if (fileKind(aside) != FileKind::Missing) continue;
        // Renaming would silently replace a file at the new name, hence the search for a free one.
        // A failed rename ends the search.
        std::filesystem::rename(path, aside, error);
        return error ? std::nullopt : std::optional(aside);
    }
    error = std::make_error_code(std::errc::file_exists);
    return std::nullopt;
}

// Both outcomes of a move come back as text, so a line that is not empty does not mean that the
// name is now free.
std::string clearForWriting(const Path& path) {
    if (fileKind(path) != FileKind::Other) return {};
    std::error_code error;
    const auto aside = moveAside(path, "aside", error);
    if (!aside)
        return fmt::format("{} is not a regular file and cannot be moved ({})", path.string(),
                           error.message());
    return fmt::format("{} is not a regular file and is kept as {}", path.string(),
                       aside->filename().string());
}

}  // namespace rt

#include "runtime/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"

namespace rt {
namespace {

Path xdgFolder(const char* variable, const char* belowHome) {
    const char* set = std::getenv(variable);
    if (set && Path(set).is_absolute()) return set;
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / belowHome;
}

}  // namespace

Path Folders::findApplicationFolder(const std::string& name) {
    std::error_code error;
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
    if (throughLinks && std::filesystem::is_symlink(status)) status = std::filesystem::status(path, error);
    return std::filesystem::is_regular_file(status) ? FileKind::Regular : FileKind::Other;
}

bool fileExists(const Path& path) {
    return fileKind(path, true) == FileKind::Regular;
}

std::optional<std::string> readFile(const Path& path, std::uintmax_t mostBytes, std::string* whyNot) {
    const auto fail = [&](std::string why) {
        if (whyNot) *whyNot = std::move(why);
        return std::nullopt;
    };
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return fail(fmt::format("cannot be read ({})", error.message()));
    if (size > mostBytes) return fail(fmt::format("is larger than {} bytes", mostBytes));
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return fail("cannot be read");
    return bytes;
}

std::optional<std::string> readFileStart(const Path& path, std::size_t count) {
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> bytes;
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        bytes.emplace(count, '\0');
        const ssize_t got = ::read(file, bytes->data(), count);
        if (got < 0) {
            bytes.reset();
        } else {
            bytes->resize(static_cast<std::size_t>(got));
        }
    }
    ::close(file);
    return bytes;
}

std::optional<Path> moveAside(const Path& path, std::string_view tag, std::error_code& error) {
    for (int n = 1; n < 1000; ++n) {
        const Path aside = Path(path) += fmt::format(".{}{}", tag, n);
        if (fileKind(aside) != FileKind::Missing) continue;
        std::filesystem::rename(path, aside, error);
        return error ? std::nullopt : std::optional(aside);
    }
    error = std::make_error_code(std::errc::file_exists);
    return std::nullopt;
}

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

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

using Path = std::filesystem::path;

/// The application's places on disk, handed in with `provide`.
struct Folders {
    Path application;  ///< what ships; read-only
    Path storage;      ///< the save, downloads and the log
    Path config;       ///< the player's settings

    /// The folders of the running program, by its own place and the XDG conventions. Creates `storage`.
    static Folders ofThisProgram(const std::string& name);
    /// "data" beside the running program, or "share/games/NAME" once it is installed.
    static Path findApplicationFolder(const std::string& name);
};

Path applicationPath(const Path& relative = {});
Path storagePath(const Path& relative = {});

/// What stands at a name. `Other` is a folder, a FIFO, a device, a socket or a link.
enum class FileKind { Missing, Regular, Other };
/// Asked of the name alone, so nothing is opened and a FIFO cannot block. A link is `Other`, unless
/// `throughLinks`: then it is what it leads to, and a link to nothing is `Other`.
FileKind fileKind(const Path& path, bool throughLinks = false);

/// True for a regular file, or a link to one.
bool fileExists(const Path& path);
/// The bytes of a regular file, or nothing when it cannot be read or holds more than `mostBytes`; then
/// `whyNot`, when given, says which, as in "is larger than 10 bytes".
std::optional<std::string> readFile(const Path& path, std::uintmax_t mostBytes = UINTMAX_MAX,
                                    std::string* whyNot = nullptr);
/// As `readFile`, but a link at `path` is not followed: it cannot be read. A kind asked of the name is then
/// that of the file read, or nothing is read.
std::optional<std::string> readFileNotFollowing(const Path& path, std::uintmax_t mostBytes = UINTMAX_MAX,
                                                std::string* whyNot = nullptr);
/// Up to the first `count` bytes of a regular file, or nothing when it cannot be read. Whatever else stands
/// there, a FIFO too, is not waited on.
std::optional<std::string> readFileStart(const Path& path, std::size_t count);

/// Whether the open file is the one at `name`, not one that has been renamed or replaced.
bool standsAt(int file, const Path& name);

/// Renames whatever stands at `path`, without following a link, to the first free PATH.TAGn. The name
/// that it was given, or nothing, with the cause in `error`, when it could not be moved.
std::optional<Path> moveAside(const Path& path, std::string_view tag, std::error_code& error);
/// Moves anything but a regular file away from a name that the game writes, so that a link there is never
/// followed, a FIFO never blocks and a folder never stops the write. What was done, as a line for the log;
/// empty when the name was free or held a regular file.
std::string clearForWriting(const Path& path);

}  // namespace rt

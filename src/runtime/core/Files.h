#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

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

/// True for a regular file.
bool fileExists(const Path& path);
/// The bytes of a regular file, or nothing when it cannot be read or holds more than `mostBytes`.
std::optional<std::string> readFile(const Path& path, std::uintmax_t mostBytes = UINTMAX_MAX);
/// Up to the first `count` bytes of a regular file, or nothing when it cannot be read. Whatever else stands
/// there, a FIFO too, is not waited on.
std::optional<std::string> readFileStart(const Path& path, std::size_t count);

}  // namespace rt

#pragma once

#include <optional>
#include <string>

#include "treasure/rules/Level.h"

namespace app {

/// Finds, reads and checks the file of a level.
struct LevelFile {
    /// The bare name of a level's file, under which it is downloaded.
    static std::string fileName(int level);
    /// The downloaded copy when there is a sound one, else the shipped one. Nothing when neither can be
    /// played. A file is read once a run, so a level that could be read stays readable, and a file that is
    /// refused says why in one line a run.
    /// When `whyNot` is given, the reason that a level cannot be played goes there, for the caller's own
    /// line, in place of a line of the file's own; it stays empty when the file has said why already in this
    /// run.
    static std::optional<treasure::Level> read(int level, std::string* whyNot = nullptr);
    /// The same for one quest of a level.
    static std::optional<treasure::Level> readQuest(int level, int questId);
    /// Whether the level has a downloaded file that can be played. Keeps nothing in memory.
    static bool hasPlayableDownload(int level);
};

}  // namespace app

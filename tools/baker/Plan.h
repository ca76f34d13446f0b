#pragma once

#include <optional>

#include "baker/Sheet.h"
#include "baker/Support.h"

namespace baker {

/// One file of the application folder: a text alone, a sheet alone (a PNG), or both (an armature package).
struct Output {
    std::string path;
    std::optional<std::string> text;
    std::optional<Sheet> sheet;
};

/// Reads and lays out all the sources, without drawing any.
std::vector<Output> planOutputs(const Path& art);

}  // namespace baker

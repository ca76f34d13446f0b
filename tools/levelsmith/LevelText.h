#pragma once

#include <string>

#include "levelsmith/Design.h"
#include "levelsmith/Goals.h"

namespace levelsmith {

/// The level file of a design: JSON with one board line to a text line.
std::string levelText(const Design& design, const Goals& goals);
/// The goals that a level file holds.
Goals goalsOf(const std::string& levelText);

}  // namespace levelsmith

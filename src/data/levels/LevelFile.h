#pragma once

#include "treasure/rules/Level.h"

namespace data {

/// The checked level of this number: its downloaded file when that is sound, else the shipped one. It is read
/// once a run and shared by all callers. Null, and logged, when neither file will do.
const treasure::Level* readLevelFile(int level);

}  // namespace data

#pragma once

#include <iosfwd>

#include "levelbot/Arguments.h"

namespace levelbot {

/// `levelbot replay`: plays the given moves and prints a line of JSON after the set-up and after each move.
int replay(const Arguments& arguments, std::ostream& out);

}  // namespace levelbot

#pragma once

#include <iosfwd>

#include "levelbot/Arguments.h"
#include "levelbot/HeadlessGame.h"

namespace levelbot {

/// The moves of a text such as "8,0 7,3 129@4,4".
std::vector<Move> parseMoves(const std::string& text);

/// `levelbot replay`: plays the given moves and prints a line of JSON after the set-up and after each move.
int replay(const Arguments& arguments, std::ostream& out);

}  // namespace levelbot

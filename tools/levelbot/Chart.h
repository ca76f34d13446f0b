#pragma once

#include <iosfwd>

#include "levelbot/Arguments.h"

namespace levelbot {

/// `levelbot chart`: prints the difficulty curve of a report as SVG.
int chart(const Arguments& arguments, std::ostream& out);

}  // namespace levelbot

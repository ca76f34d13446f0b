#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "levelbot/Arguments.h"

namespace levelbot {

/// One line of the report.
struct Rates {
    int level = 0;
    bool refill = false;
    double win = 0;
    double threeStars = 0;
    double randomWin = 0;
};

/// `levelbot report`: lets the bot and the random player play each level, and prints their rates as CSV.
int report(const Arguments& arguments, std::ostream& out);
/// Reads such a report back.
std::vector<Rates> parseReport(const std::string& csv);

}  // namespace levelbot

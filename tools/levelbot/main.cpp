/*
 * Runs the command that the first argument names, with the remaining arguments, and returns its
 * status. `BadInput` from a command becomes a message and status 2; a missing or unknown name
 * prints the usage of each command and returns the same status.
 */
#include <iostream>

#include "levelbot/Arguments.h"
#include "levelbot/Chart.h"
#include "levelbot/Replay.h"
#include "levelbot/Report.h"

namespace {

constexpr int kBadInputStatus = 2;

struct Command {
    std::string_view name;
    std::string_view usage;
    int (*run)(const levelbot::Arguments&, std::ostream&);
};

constexpr Command kCommands[] = {
    {"replay", "LEVEL.json --seed N --moves \"8,0 7,3 129@4,4\"", levelbot::replay},
    {"report", "[--levels A-B] [--runs N] [--first-seed S] [--folder LEVELS]", levelbot::report},
    {"chart", "REPORT.csv", levelbot::chart},
};

}  // namespace

int main(int argc, char** argv) {
    for (const Command& command : kCommands) {
        // `argc` is tested first, since without arguments `argv[1]` is a null pointer.
        if (argc < 2 || command.name != argv[1]) continue;
        try {
            return command.run(levelbot::Arguments({argv + 2, argv + argc}), std::cout);
        } catch (const levelbot::BadInput& bad) {
            std::cerr << "levelbot: " << bad.what() << '\n';
            return kBadInputStatus;
        }
    }
    for (const Command& command : kCommands) {
        std::cerr << "usage: levelbot " << command.name << ' ' << command.usage << '\n';
    }
    return kBadInputStatus;
}

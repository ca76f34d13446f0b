#pragma once

#include <string>

#include "runtime/core/Object.h"

namespace rt {

struct Program {
    std::string name;   ///< of its folders
    std::string title;  ///< of its window
    std::string icon;   ///< a picture in the application folder
    Callback launch;    ///< called once the runtime stands
};

/// Runs a program in a window until it exits. Returns the exit status.
int runOnDesktop(const Program& program);

}  // namespace rt

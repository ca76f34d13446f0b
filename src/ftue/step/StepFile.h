#pragma once

#include <string>
#include <vector>

#include "foundation/Xml.h"
#include "ftue/step/FtueItem.h"

namespace ftue {

/// What makes a document with this root no step file; empty when it is one.
std::string findStepFileProblem(const pugi::xml_node& root);

/// The steps in file order. One that could not be drawn or never be ended is logged and left out.
std::vector<FtueItem> readSteps(const pugi::xml_node& root);

}  // namespace ftue

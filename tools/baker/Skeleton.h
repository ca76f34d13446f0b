#pragma once

#include "baker/Expander.h"
#include "baker/Picture.h"

namespace baker {

/// The skeleton text of the package in `folder`: its armatures, expanded and checked, and its pictures'
/// pivots.
std::string compileSkeleton(const Path& folder, const Expander& expander,
                            const std::vector<Picture>& pictures);

/// A package file: "QMAR", then the three pieces, each after its length as four bytes, low byte first.
std::string packageOf(std::string_view skeleton, std::string_view frameList, std::string_view png);

}  // namespace baker

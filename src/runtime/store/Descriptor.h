#pragma once

#include <string>
#include <string_view>

namespace rt {

/// The text of one element ("id", "name", "versionNumber", "time") of the application descriptor,
/// application.xml, in the first namespace that it declares. Empty when there is no such element.
std::string descriptorText(std::string_view element);

}  // namespace rt

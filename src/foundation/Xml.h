#pragma once

#include <memory>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace foundation {

/// A parsed document. Sources that look into one include <pugixml.hpp>.
using XmlDocument = std::shared_ptr<const pugi::xml_document>;

/// An attribute as a whole number; 0 when it is absent or no number.
int intAttribute(const pugi::xml_node& node, const char* name);

}  // namespace foundation

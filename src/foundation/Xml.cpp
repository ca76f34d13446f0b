/*
 * Reads attributes as numbers; pugixml gives an absent one as empty text.
 */
#include "foundation/Xml.h"

#include <pugixml.hpp>

#include "foundation/TextOps.h"

namespace foundation {

int intAttribute(const pugi::xml_node& node, const char* name) {
    return toInt(node.attribute(name).value());
}

}  // namespace foundation

/*
 * Builds a level's map record from the attributes of one XML row.
 */
#include "data/levels/Map.h"

#include <cstdlib>
#include <pugixml.hpp>

namespace data {
namespace {

using foundation::intAttribute;

/// "x,y"
Map::Point readPoint(const char* text) {
    // After the first number, rest points at the first unread character. "12,34" gives 12 and 34,
    // "12" gives 12 and 0, and empty text gives 0 and 0.
    char* rest = nullptr;
    const double x = std::strtod(text, &rest);
    return {x, *rest == ',' ? std::strtod(rest + 1, nullptr) : 0};
}

}  // namespace

Map::Map(const pugi::xml_node& row)
    : level_(intAttribute(row, "level")),
      mark_(readPoint(row.attribute("mark").value())),
      mapId_(intAttribute(row, "mapId")),
      status_(intAttribute(row, "status")),
      blocker_(intAttribute(row, "blocker")),
      head_(intAttribute(row, "head")) {}

}  // namespace data

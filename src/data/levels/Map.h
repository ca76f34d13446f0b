/*
 * Carries the values of one XML row, which are read once in the constructor and have no setters.
 * The accessors return copies, so callers cannot change a record through them.
 */
#pragma once

#include <optional>

#include "foundation/Xml.h"

namespace data {

/// Where and how one level stands on the level map.
class Map {
public:
    struct Point {
        double x = 0, y = 0;
    };

    explicit Map(const pugi::xml_node& row);

    int Level() const { return level_; }
    Point Mark() const { return mark_; }
    int MapID() const { return mapId_; }
    int Status() const { return status_; }
    int Blocker() const { return blocker_; }
    int Head() const { return head_; }
    // Empty for every record, as no attribute is read for it.
    std::optional<Point> AntPoint() const { return std::nullopt; }

private:
    int level_;
    Point mark_;
    int mapId_;
    int status_;
    int blocker_;
    int head_;
};

}  // namespace data

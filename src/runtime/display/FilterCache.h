#pragma once

#include "runtime/display/Painter.h"

namespace rt {

/// The filtered picture of a node, made again only when the node's content or its filter has changed.
struct FilterCache {
    void paint(const Node& node, const Filter& filter, Painter& painter, const PaintState& state);

    std::vector<Stamp> content;
    std::vector<double> settings;
    Ptr<Texture> picture;
    Rect area;
};

}  // namespace rt

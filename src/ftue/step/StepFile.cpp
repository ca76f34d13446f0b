/*
 * Reads tutorial steps from XML and leaves out those that could not work. readSteps hands each
 * element under the root to readStep, which takes the lit shape from the first "layer" and the
 * clickable one from the second; bubble, arrow and finger come from the first. Geometry is packed
 * into attribute text, which split cuts up and Numbers reads by position. A step without its
 * geometry is logged and dropped, while a missing bubble or pointer is just not shown.
 */
#include "ftue/step/StepFile.h"

#include <algorithm>
#include <optional>
#include <pugixml.hpp>

#include "foundation/TextOps.h"
#include "runtime/core/Log.h"

namespace ftue {
namespace {

using foundation::intAttribute;

// Neighbouring separators give an empty part, so later positions hold, and an empty text gives one
// empty part. The parts are views, so the text must outlive them.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    for (size_t start = 0, end = 0; end != text.npos; start = end + 1) {
        end = text.find_first_of(separators, start);
        parts.push_back(text.substr(start, end - start));
    }
    return parts;
}

/// The numbers of an attribute by position; a missing one is 0.
class Numbers {
public:
    explicit Numbers(std::string_view text) : parts_(split(text, ";,")), given_(!text.empty()) {}

    bool given() const { return given_; }
    int operator[](size_t index) const {
        return index < parts_.size() ? foundation::toInt(parts_[index]) : 0;
    }

private:
    std::vector<std::string_view> parts_;
    // Kept apart because parts_ has one entry even for an empty text.
    bool given_;
};

/// "x,y;row|row|…", with 1 for a dark cell.
Other readGrid(std::string_view text) {
    const auto parts = split(text, ";|");
    // "100,200;1,0|1" becomes 4 rows of 4 cells: a dark row, then dark, dark, clear, dark, then
    // two dark rows. The first row starts empty and is filled by the resize below.
    Grid grid(1);
    // Counts the ring's left cell too, so the resize adds just one for the right side. With no
    // rows at all the result is 2 by 2, all dark.
    size_t longest = 0;
    for (size_t i = 1; i < parts.size(); ++i) {
        auto& row = grid.emplace_back(1, true);
        // A number other than 1 is a clear cell, but a cell left off the end of a row turns dark.
        for (const auto cell : split(parts[i], ",")) row.push_back(foundation::toInt(cell) == 1);
        longest = std::max(longest, row.size());
    }
    grid.emplace_back();
    // Completes the ring, and pads short rows.
    for (auto& row : grid) row.resize(std::max<size_t>(longest, 1) + 1, true);
    const Numbers corner(parts.front());
    return {{corner[0], corner[1]}, std::move(grid)};
}

/// The attribute that holds a kind's geometry; null for a kind without one.
const char* geometryAttribute(int kind) {
    switch (kind) {
        case FtueItem::ST_CIRCLES:
            return "circles";
        case FtueItem::ST_RECTS:
            return "rects";
        case FtueItem::ST_ELLIPSES:
            return "ellipses";
        case FtueItem::ST_OTHER:
            return "other";
        default:
            return nullptr;
    }
}

/// Nothing when the layer is absent or lacks the geometry of its kind.
std::optional<BackgroundShape> readShape(const pugi::xml_node& layer) {
    if (!layer) return std::nullopt;
    const int kind = intAttribute(layer, "tp");
    const char* attribute = geometryAttribute(kind);
    // Kinds without geometry, and unknown numbers, are accepted with an empty shape, so such a
    // layer does not cost the step.
    if (!attribute) return BackgroundShape{kind, {}};

    // pugixml gives an empty text for a missing attribute, so missing and empty count alike.
    const std::string_view text = layer.attribute(attribute).value();
    if (text.empty()) return std::nullopt;
    const Numbers n(text);
    switch (kind) {
        case FtueItem::ST_CIRCLES:
            return BackgroundShape{kind, Circle{{n[0], n[1]}, n[2]}};
        case FtueItem::ST_RECTS:
            return BackgroundShape{kind, Rect{{n[0], n[1]}, n[2], n[3]}};
        case FtueItem::ST_ELLIPSES:
            return BackgroundShape{kind, Ellipse{{n[0], n[1]}, n[2], n[3]}};
        // Only ST_OTHER gets here, as kinds without an attribute have returned above. A new kind
        // with geometry needs its own case, or it is read as a grid.
        default:
            return BackgroundShape{kind, readGrid(text)};
    }
}

Dialogue readDialogue(const pugi::xml_node& layer) {
    // The order differs from that of the fields: "0,0,120,300" puts the bubble at 120,300 and
    // leaves w and h at 0.
    const Numbers n(layer.attribute("dialogue").value());
    return {.isShow = n.given(),
            .x = n[2],
            .y = n[3],
            .text = layer.attribute("text").value(),
            .aspect = n[0],
            .arrowOffset = n[1],
            .w = n[4],
            .h = n[5],
            .petType = intAttribute(layer, "pet")};
}

Pointer readPointer(const pugi::xml_node& layer, const char* attribute) {
    // "2,300,410" is a pointer with DIR_DOWN at 300,410.
    const Numbers n(layer.attribute(attribute).value());
    return {.isShow = n.given(), .dir = n[0], .x = n[1], .y = n[2]};
}

std::optional<FtueItem> readStep(const pugi::xml_node& element) {
    const int id = intAttribute(element, "id");
    const auto skip = [id](std::string_view reason) {
        rt::log("[Ftue] step {} is skipped: {}", id, reason);
        return std::nullopt;
    };
    const pugi::xml_node highlight = element.child("layer");
    const auto lit = readShape(highlight);
    const auto clickable = readShape(highlight.next_sibling("layer"));
    if (!lit || !clickable) return skip("a layer or its geometry is missing");
    const bool trigger = element.attribute("trigger").as_double() == 1;
    // Only circles, rectangles and ellipses have bounds, so an action step needs one of them, with
    // some size, as its second layer.
    if (trigger && clickable->getShapeRect({}).empty())
        return skip("it waits for a tap and lets none through");

    return FtueItem{.id = id,
                    .level = intAttribute(element, "level"),
                    .trigger = trigger,
                    .ftueShape = *lit,
                    .mouseShape = *clickable,
                    .dialogue = readDialogue(highlight),
                    .arrow = readPointer(highlight, "arrow"),
                    .finger = readPointer(highlight, "finger")};
}

}  // namespace

// Looks at the root's name alone; a bad step is dropped later without rejecting the file.
std::string findStepFileProblem(const pugi::xml_node& root) {
    return root.name() == std::string_view("ftue") ? "" : "it is not a tutorial file";
}

std::vector<FtueItem> readSteps(const pugi::xml_node& root) {
    std::vector<FtueItem> steps;
    for (const pugi::xml_node element : root) {
        // Passes over comments and text between the steps. Element names are not checked.
        if (element.type() != pugi::node_element) continue;
        if (auto step = readStep(element)) steps.push_back(std::move(*step));
    }
    // Steps with the same id are all returned in file order, and setFtueData keeps the last.
    return steps;
}

}  // namespace ftue

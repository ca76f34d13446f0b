/*
 * Joins pictures into one sheet. Sheet::of() finds the places, frameList() writes the names and
 * rectangles as XML, and compose() pastes the pixels, which the caller supplies for each placed
 * picture.
 */
#include "baker/Sheet.h"

#include <map>
#include <pugixml.hpp>
#include <sstream>

namespace baker {

Sheet Sheet::of(const std::vector<Picture>& pictures) {
    Sheet sheet;
    std::vector<Box> boxes;
    // The keys are views into the caller's pictures, which stay put during the call; the copies in
    // sheet.placed move as that vector grows.
    std::map<std::string_view, size_t> boxOfDrawing;
    for (const Picture& picture : pictures) {
        // The stored number is the index that the new box is about to get. Three pictures of which
        // two look alike give two boxes and three frames.
        if (!boxOfDrawing.emplace(picture.svg, boxes.size()).second) continue;
        boxes.push_back({0, 0, picture.width, picture.height});
        sheet.placed.push_back({picture});
    }
    sheet.size = pack(boxes);
    for (size_t i = 0; i < boxes.size(); ++i) sheet.placed[i].box = boxes[i];
    for (const Picture& picture : pictures)
        sheet.frames.push_back({picture.name, boxes[boxOfDrawing[picture.svg]]});
    return sheet;
}

std::string Sheet::frameList() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("TextureAtlas");
    for (const auto& [name, box] : frames) {
        pugi::xml_node frame = root.append_child("SubTexture");
        frame.append_attribute("name") = name.c_str();
        frame.append_attribute("x") = box.x;
        frame.append_attribute("y") = box.y;
        frame.append_attribute("width") = box.width;
        frame.append_attribute("height") = box.height;
    }
    std::ostringstream text;
    document.save(text, "  ");
    return std::move(text).str();
}

Pixels Sheet::compose(const std::function<Pixels(const Picture&)>& pixelsOf) const {
    Pixels pixels(size.width, size.height);
    for (const auto& [picture, box] : placed) pixels.paste(pixelsOf(picture), box.x, box.y);
    return pixels;
}

}  // namespace baker

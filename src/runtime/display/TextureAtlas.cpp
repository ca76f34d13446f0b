/*
 * Maps names to rectangles of one texture, read from an XML frame list, and cuts a sub-texture for
 * a name on request. fromShipped loads the picture first and then has fromXml read the list, so no
 * atlas exists without its texture.
 */
#include "runtime/display/TextureAtlas.h"

#include <pugixml.hpp>

#include "runtime/core/Files.h"
#include "runtime/core/Log.h"

namespace rt {

Ptr<TextureAtlas> TextureAtlas::fromXml(Ptr<Texture> texture, std::string_view frameList) {
    pugi::xml_document document;
    if (!texture || !document.load_buffer(frameList.data(), frameList.size())) return nullptr;
    const pugi::xml_node root = document.child("TextureAtlas");
    if (!root) return nullptr;

    auto atlas = make<TextureAtlas>(std::move(texture));
    for (const pugi::xml_node frame : root.children("SubTexture")) {
        const auto number = [&](const char* name) {
            // A missing attribute counts as 0, and a fraction is cut off: "12.7" becomes 12.
            return static_cast<double>(frame.attribute(name).as_int());
        };
        atlas->addRegion(frame.attribute("name").value(),
                         {number("x"), number("y"), number("width"), number("height")});
    }
    return atlas;
}

Ptr<TextureAtlas> TextureAtlas::fromShipped(const std::string& stem) {
    auto texture = Texture::fromShipped(stem + ".png");
    // Texture::fromShipped has already logged the reason, so only a failing frame list is reported
    // here.
    if (!texture) return nullptr;
    auto atlas = fromXml(std::move(texture), readFile(applicationPath(stem + ".xml")).value_or(""));
    if (!atlas) reportMissing("file", stem + ".xml");
    return atlas;
}

void TextureAtlas::addRegion(std::string name, const Rect& region) {
    // A name that comes twice keeps its last region.
    regions_.insert_or_assign(std::move(name), region);
}

Ptr<Texture> TextureAtlas::getTexture(std::string_view name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? nullptr : texture_->subTexture(found->second);
}

std::vector<std::string> TextureAtlas::names() const {
    std::vector<std::string> all;
    all.reserve(regions_.size());
    // The map is sorted, so the names come out in order, whatever their order in the frame list.
    for (const auto& [name, region] : regions_) all.push_back(name);
    return all;
}

}  // namespace rt

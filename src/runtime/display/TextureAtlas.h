#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Texture.h"

namespace rt {

/// Named rectangles of one texture.
class TextureAtlas {
public:
    explicit TextureAtlas(Ptr<Texture> texture) : texture_(std::move(texture)) {}

    /// From a frame list, `<TextureAtlas><SubTexture name x y width height/>…`. Null without a texture or
    /// when the text is no frame list.
    static Ptr<TextureAtlas> fromXml(Ptr<Texture> texture, std::string_view frameList);
    /// From the shipped files STEM.png and STEM.xml, such as "embedded/uiall". Null, and reported, when
    /// missing.
    static Ptr<TextureAtlas> fromShipped(const std::string& stem);

    void addRegion(std::string name, const Rect& region);
    /// A new sub-texture for the frame, or null.
    Ptr<Texture> getTexture(std::string_view name) const;
    std::vector<std::string> names() const;
    const Ptr<Texture>& texture() const { return texture_; }
    void dispose() { texture_->dispose(); }

private:
    Ptr<Texture> texture_;
    std::map<std::string, Rect, std::less<>> regions_;
};

}  // namespace rt

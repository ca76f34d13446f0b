#pragma once

#include "runtime/display/Quad.h"
#include "runtime/display/Texture.h"

namespace rt {

/// A quad that shows a texture, at first in the texture's size. Without a texture it shows nothing.
class Image : public Quad {
public:
    explicit Image(Ptr<Texture> texture);

    const Ptr<Texture>& texture() const { return texture_; }
    /// The image keeps its size.
    void setTexture(Ptr<Texture> texture) { texture_ = std::move(texture); }
    /// Takes the size of the present texture.
    void readjustSize();

    /// False samples the nearest pixel.
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smoothing) { smoothing_ = smoothing; }

    void paint(Painter& painter, const PaintState& state) const override;

private:
    Ptr<Texture> texture_;
    bool smoothing_ = true;
};

}  // namespace rt

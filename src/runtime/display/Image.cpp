/*
 * Draws a texture stretched over the quad's size, which follows the texture only at construction
 * and in `readjustSize`.
 */
#include "runtime/display/Image.h"

#include "runtime/display/Painter.h"

namespace rt {

Image::Image(Ptr<Texture> texture) : Quad(0, 0), texture_(std::move(texture)) {
    readjustSize();
}

void Image::readjustSize() {
    texture_ ? setSize(texture_->width(), texture_->height()) : setSize(0, 0);
}

void Image::paint(Painter& painter, const PaintState& state) const {
    if (texture_) painter.draw(state, size(), color(), texture_, smoothing_);
}

}  // namespace rt

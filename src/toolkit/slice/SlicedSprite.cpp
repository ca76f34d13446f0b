/*
 * Cuts one texture into sub-textures and places an image for each visible pair of bands. sliced
 * makes the usual single pass; further calls to addPieces add to the same sprite and belong before
 * its first drawing. Missing art gives an empty sprite.
 */
#include "toolkit/slice/SlicedSprite.h"

#include "runtime/display/Image.h"

namespace toolkit {
namespace {

bool shows(const Band& band) {
    // Caps wider than the art give a middle of negative source length, and a squeezed middle has a
    // target of 0; neither can be drawn.
    return band.sourceLength > 0 && band.targetLength > 0;
}

}  // namespace

SlicedSprite::SlicedSprite(rt::Ptr<rt::Texture> art) : art_(std::move(art)) {
    flatten();
}

void SlicedSprite::addPieces(const Bands& columns, const Bands& rows) {
    if (!art_) return;
    for (const Band& row : rows) {
        if (!shows(row)) continue;
        rt::Rect cut;
        rt::Ptr<rt::Texture> texture;
        for (const Band& column : columns) {
            if (!shows(column)) continue;
            // Tiles that follow each other share one sub-texture.
            const rt::Rect source{column.source, row.source, column.sourceLength, row.sourceLength};
            // The exchange compares with the previous source while storing the new one: three
            // equal tiles in a row cost one sub-texture and three images.
            if (std::exchange(cut, source) != source) texture = art_->subTexture(source);
            const auto piece = add<rt::Image>(texture);
            piece->setPosition(column.target, row.target);
            piece->setSize(column.targetLength, row.targetLength);
        }
    }
}

int artWidth(const rt::Ptr<rt::Texture>& art) {
    return art ? static_cast<int>(art->width()) : 0;
}

int artHeight(const rt::Ptr<rt::Texture>& art) {
    return art ? static_cast<int>(art->height()) : 0;
}

rt::Ptr<SlicedSprite> sliced(const rt::Ptr<rt::Texture>& art, const Bands& columns, const Bands& rows) {
    auto sprite = rt::make<SlicedSprite>(art);
    sprite->addPieces(columns, rows);
    return sprite;
}

}  // namespace toolkit

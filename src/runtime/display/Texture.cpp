/*
 * Makes textures from bitmaps, picture bytes or shipped files, and cuts sub-textures from them.
 * Each whole texture gets a source with a loader that can supply its pixels again; sub-textures
 * share that source and differ in their region.
 */
#include "runtime/display/Texture.h"

#include "runtime/core/Files.h"
#include "runtime/core/Log.h"
#include "runtime/display/PictureSize.h"
#include "runtime/display/TextureSource.h"

namespace rt {
namespace {

Ptr<Texture> wholeTexture(int width, int height, TextureSource::Loader load, Bitmap decoded = {}) {
    return make<Texture>(make<TextureSource>(width, height, std::move(load), std::move(decoded)),
                         Rect{0, 0, static_cast<double>(width), static_cast<double>(height)}, true);
}

/// Enough for the header of every picture that ships, each a PNG file.
constexpr std::size_t kHeaderBytes = 1024;

}  // namespace

Texture::Texture(Ptr<TextureSource> source, const Rect& region, bool whole)
    : source_(std::move(source)), region_(region), whole_(whole) {}

Ptr<Texture> Texture::fromBitmap(Bitmap bitmap) {
    // The size is read first, because the loader then takes the bitmap over.
    const int width = bitmap.width();
    const int height = bitmap.height();
    return wholeTexture(width, height, [kept = std::move(bitmap)] { return kept; });
}

Ptr<Texture> Texture::fromBytes(std::string bytes) {
    // Decoding now proves the bytes and gives the size. The loader keeps only the encoded bytes
    // and decodes them again for later uploads.
    auto decoded = Bitmap::decode(bytes);
    if (!decoded) return nullptr;
    const int width = decoded->width();
    const int height = decoded->height();
    return wholeTexture(
        width, height, [kept = std::move(bytes)] { return Bitmap::decode(kept).value_or(Bitmap()); },
        std::move(*decoded));
}

Ptr<Texture> Texture::fromShipped(const std::string& relativePath) {
    const Path path = applicationPath(relativePath);
    // The header alone gives the size, so a texture can be laid out before its pixels are decoded.
    const auto header = readFileStart(path, kHeaderBytes);
    const auto size = header ? claimedSize(*header) : std::nullopt;
    if (!size) {
        reportMissing("picture", relativePath);
        return nullptr;
    }
    if (const auto tooLarge = tooLargeClaim(*header)) {
        log("{} {}", relativePath, *tooLarge);
        return nullptr;
    }
    return wholeTexture(size->width, size->height,
                        [path] { return Bitmap::decode(readFile(path).value_or("")).value_or(Bitmap()); });
}

Ptr<Texture> Texture::subTexture(const Rect& area) const {
    // The area is relative to this texture: x 5 within a region at x 10 becomes x 15 in the
    // source.
    return make<Texture>(source_, Rect{region_.x + area.x, region_.y + area.y, area.width, area.height},
                         false);
}

void Texture::dispose() {
    disposed_ = true;
    if (whole_) source_->release();
}

}  // namespace rt

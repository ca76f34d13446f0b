#include "runtime/display/Texture.h"

#include <array>
#include <fstream>

#include "runtime/core/Files.h"
#include "runtime/core/Log.h"
#include "runtime/display/TextureSource.h"

namespace rt {
namespace {

Ptr<Texture> wholeTexture(int width, int height, TextureSource::Loader load, Bitmap decoded = {}) {
    return make<Texture>(make<TextureSource>(width, height, std::move(load), std::move(decoded)),
                         Rect{0, 0, static_cast<double>(width), static_cast<double>(height)}, true);
}

/// The width and height in a PNG file's header.
std::optional<std::pair<int, int>> readPngSize(const Path& path) {
    std::array<char, 24> header{};
    if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size())) return std::nullopt;
    if (std::string_view(&header[1], 3) != "PNG") return std::nullopt;
    const auto lowWord = [&](size_t at) {
        return static_cast<unsigned char>(header[at + 2]) << 8 | static_cast<unsigned char>(header[at + 3]);
    };
    return std::pair{lowWord(16), lowWord(20)};
}

}  // namespace

Texture::Texture(Ptr<TextureSource> source, const Rect& region, bool whole)
    : source_(std::move(source)), region_(region), whole_(whole) {}

Ptr<Texture> Texture::fromBitmap(Bitmap bitmap) {
    const int width = bitmap.width();
    const int height = bitmap.height();
    return wholeTexture(width, height, [kept = std::move(bitmap)] { return kept; });
}

Ptr<Texture> Texture::fromBytes(std::string bytes) {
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
    const auto size = readPngSize(path);
    if (!size) {
        reportMissing("picture", relativePath);
        return nullptr;
    }
    return wholeTexture(size->first, size->second,
                        [path] { return Bitmap::decode(readFile(path).value_or("")).value_or(Bitmap()); });
}

Ptr<Texture> Texture::subTexture(const Rect& area) const {
    return make<Texture>(source_, Rect{region_.x + area.x, region_.y + area.y, area.width, area.height},
                         false);
}

void Texture::dispose() {
    disposed_ = true;
    if (whole_) source_->release();
}

}  // namespace rt

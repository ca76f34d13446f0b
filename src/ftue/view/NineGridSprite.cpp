/*
 * Cuts textures along straight lines and lays the parts around a hole. The same division is
 * applied to the art and to the target area, so part i of the picture belongs on rectangle i of
 * the area. stretchGrid8Image leaves out the centre, and the two other stretch methods build on
 * it, adding a centre that is stretched or tiled. The cuts are sub-textures of the given art.
 */
#include "ftue/view/NineGridSprite.h"

#include <cmath>

#include "runtime/display/Image.h"
#include "toolkit/Ui.h"
#include "toolkit/slice/ImgTools.h"

namespace ftue {
namespace {

using Art = NineGridSprite::Art;

// Row 1, column 1 of the nine parts in reading order.
constexpr size_t kCenter = 4;
/// The rounded corners of a tiled centre lie within this of its edges.
constexpr int kCornerSize = 30;

/// The nine parts, in reading order, into which `center` divides an area.
std::array<rt::Rect, 9> divide(rt::Point size, const rt::Rect& center) {
    // Four lines bound three columns: a size of 100 with a centre from 20 to 70 gives widths of
    // 20, 50 and 30. A hole that starts at -10 gives a first column of width -10, which
    // addStretched skips.
    const double xs[] = {0, center.x, center.right(), size.x};
    const double ys[] = {0, center.y, center.bottom(), size.y};
    std::array<rt::Rect, 9> parts;
    for (size_t i = 0; i < parts.size(); ++i) {
        // Index 5 is row 1, column 2: the part to the right of the centre.
        const size_t row = i / 3;
        const size_t column = i % 3;
        parts[i] = {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
    }
    return parts;
}

/// A part is empty where the hole touches or crosses the area's edge.
void addStretched(rt::Sprite& sprite, const Art& art, const rt::Rect& target) {
    if (target.empty()) return;
    const auto image = sprite.add<rt::Image>(art);
    image->setPosition(target.x, target.y);
    image->setSize(target.width, target.height);
}

double half(double length) {
    // Rounding down keeps the cuts on whole pixels and both halves equal. A side of 65 gives 32
    // and 32, and its last pixel belongs to neither.
    return std::floor(length / 2);
}

}  // namespace

NineGridSprite::Result NineGridSprite::stretchGrid8Image(const Art& art, const rt::Rect& center,
                                                         const rt::Rect& hole, rt::Point size) {
    auto sprite = rt::make<rt::Sprite>();
    const auto parts = cutGrid9Texture(art, center);
    // The hole is not clipped to the area here; parts that it pushes out come back from divide as
    // empty.
    const auto targets = divide(size, hole);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i != kCenter) addStretched(*sprite, parts[i], targets[i]);
    }
    sprite->flatten();
    return sprite;
}

NineGridSprite::Result NineGridSprite::stretchGrid9Image(const Art& art, const rt::Rect& center,
                                                         const rt::Rect& hole, rt::Point size) {
    auto sprite = stretchGrid8Image(art, center, hole, size);
    addStretched(*sprite, art->subTexture(center), hole);
    return sprite;
}

// The visible area is widened by the corner size before the hole is cropped to it, so where the
// hole runs past the screen, the rounded corners of the tiled centre fall outside the view. On a
// screen 800 wide, a hole from -500 to 1500 is tiled from -30 to 830.
NineGridSprite::Result NineGridSprite::stretchGrid9Image2(const Art& art, const rt::Rect& center,
                                                          const rt::Rect& hole, rt::Point size) {
    auto sprite = stretchGrid8Image(art, center, hole, size);
    // However large a file makes the hole, only what can be seen of it is tiled.
    const rt::Rect tiled =
        hole.intersected(rt::Rect{0, 0, std::ceil(size.x), std::ceil(size.y)}.inflated(kCornerSize));
    // A hole beyond that margin needs no centre, so the outer parts alone are the result.
    if (tiled.empty()) return sprite;
    const auto inside = toolkit::ImgTools::copyBmpData2(
        art->subTexture(center), static_cast<int>(tiled.width), static_cast<int>(tiled.height), kCornerSize,
        kCornerSize, kCornerSize, kCornerSize);
    toolkit::ui::put(sprite, inside, tiled.x, tiled.y);
    return sprite;
}

std::array<Art, 9> NineGridSprite::cutGrid9Texture(const Art& art, const rt::Rect& center) {
    const auto areas = divide({art->width(), art->height()}, center);
    std::array<Art, 9> parts;
    for (size_t i = 0; i < parts.size(); ++i) parts[i] = art->subTexture(areas[i]);
    return parts;
}

std::array<Art, 4> NineGridSprite::cutGrid4Texture(const Art& art, bool lt, bool rt, bool lb, bool rb) {
    const double width = half(art->width());
    const double height = half(art->height());
    const auto quarter = [&](bool wanted, double x, double y) {
        // An unwanted quarter leaves null in its place, so the others keep their index in reading
        // order.
        return wanted ? art->subTexture({x, y, width, height}) : nullptr;
    };
    return {quarter(lt, 0, 0), quarter(rt, width, 0), quarter(lb, 0, height), quarter(rb, width, height)};
}

Art NineGridSprite::cutGrid2TextureTB(const Art& art, bool top) {
    const double height = half(art->height());
    // Both halves keep the full width of the art; the lower one starts where the upper one ends.
    return art->subTexture({0, top ? 0 : height, art->width(), height});
}

Art NineGridSprite::cutGrid2TextureLR(const Art& art, bool left) {
    const double width = half(art->width());
    return art->subTexture({left ? 0 : width, 0, width, art->height()});
}

}  // namespace ftue

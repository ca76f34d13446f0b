#include "runtime/sdl/SoftwareQuads.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

/// Half of the 32-bit range, for the renderer's product of a texel coordinate and four times the area of
/// a quad in pixels: the rest is margin for its rounding.
constexpr double kLargestProduct = 1 << 30;
/// Keeps every corner's cross with a pixel of the window far inside 32 bits.
constexpr double kLongestEdge = 2048;
/// The renderer drops positions to whole pixels, so a piece may show a pixel outside its exact place.
constexpr double kRounding = 2;

double length(Point p) {
    return std::hypot(p.x, p.y);
}

/// How many pieces a stretch of this length takes.
int piecesAlong(double span) {
    return std::max(1, static_cast<int>(std::ceil(span / kLongestEdge)));
}

bool meets(const Vertex* piece, const Rect& target) {
    const auto [left, right] = std::minmax({piece[0].x, piece[1].x, piece[2].x, piece[3].x});
    const auto [top, bottom] = std::minmax({piece[0].y, piece[1].y, piece[2].y, piece[3].y});
    return right >= target.x && left <= target.right() && bottom >= target.y && top <= target.bottom();
}

/// A quad as the map from its own square, (0, 0) to (1, 1), to the screen and its texture.
class Quad {
public:
    explicit Quad(const Vertex* corners) : corners_(corners) {}

    Point across() const { return {corners_[1].x - corners_[0].x, corners_[1].y - corners_[0].y}; }
    Point down() const { return {corners_[2].x - corners_[0].x, corners_[2].y - corners_[0].y}; }
    Matrix frame() const {
        return {across().x, across().y, down().x, down().y, corners_[0].x, corners_[0].y};
    }

    Vertex at(double s, double t) const {
        const Vertex& o = corners_[0];
        const auto along = [&](float from, float right, float below) {
            return static_cast<float>(from + (right - from) * s + (below - from) * t);
        };
        return {along(o.x, corners_[1].x, corners_[2].x), along(o.y, corners_[1].y, corners_[2].y), o.rgba,
                along(o.u, corners_[1].u, corners_[2].u), along(o.v, corners_[1].v, corners_[2].v)};
    }

private:
    const Vertex* corners_;
};

int split(const Quad& quad, int textureSide, const Rect& target, std::vector<Vertex>& out) {
    const Matrix frame = quad.frame();
    const std::optional<Matrix> inverse = frame.inverted();
    if (!inverse) return 0;  // a flat quad covers no pixel
    // Only the part of the quad's own square that maps into the target.
    const Rect seen = inverse->apply(target.inflated(kRounding)).intersected(Rect{0, 0, 1, 1});
    if (seen.empty()) return 0;

    int acrossCount = piecesAlong(length(quad.across()) * seen.width);
    int downCount = piecesAlong(length(quad.down()) * seen.height);
    const double area = std::abs(frame.a * frame.d - frame.b * frame.c) * seen.width * seen.height;
    const double largestArea = kLargestProduct / 4 / std::max(textureSide, 1);
    if (const double over = area / (acrossCount * downCount) / largestArea; over > 1) {
        const int factor = static_cast<int>(std::ceil(std::sqrt(over)));
        acrossCount *= factor;
        downCount *= factor;
    }

    int made = 0;
    const auto corner = [&](int i, int j) {
        return quad.at(seen.x + seen.width * i / acrossCount, seen.y + seen.height * j / downCount);
    };
    for (int j = 0; j < downCount; ++j) {
        for (int i = 0; i < acrossCount; ++i) {
            const Vertex piece[] = {corner(i, j), corner(i + 1, j), corner(i, j + 1), corner(i + 1, j + 1)};
            if (!meets(piece, target)) continue;
            out.insert(out.end(), std::begin(piece), std::end(piece));
            ++made;
        }
    }
    return made;
}

}  // namespace

int splitForSoftware(std::span<const Vertex> quads, int textureSide, const Rect& target,
                     std::vector<Vertex>& out) {
    int made = 0;
    for (std::size_t first = 0; first + 4 <= quads.size(); first += 4) {
        made += split(Quad(&quads[first]), textureSide, target, out);
    }
    return made;
}

}  // namespace rt

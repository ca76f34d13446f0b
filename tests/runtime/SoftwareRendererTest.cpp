#include <SDL.h>
#include <gmock/gmock.h>

#include <cmath>
#include <optional>

#include "runtime/display/TextureSource.h"
#include "runtime/sdl/SdlGpu.h"
#include "runtime/sdl/SdlWindow.h"

namespace rt {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
/// Large enough for a quad over the whole window to overflow the renderer's sums.
constexpr int kSide = 1024;
/// Pixels this near a quad's edge may go either way, as the renderer drops positions to whole pixels.
constexpr double kEdge = 2;

/// Red grows to the right and green downwards, so that every texel says where it is.
std::uint32_t texel(int x, int y) {
    const auto level = [](int at) { return static_cast<std::uint32_t>(at * 255 / (kSide - 1)); };
    return 0xFF000080 | level(x) << 16 | level(y) << 8;
}

Bitmap pattern() {
    Bitmap picture(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) picture.data()[y * kSide + x] = texel(x, y);
    }
    return picture;
}

/// A quad as the painter makes it: its corner, and its edges along the texture's rows and columns.
struct Placed {
    const char* name;
    Point origin;
    Point across;
    Point down;
    bool textured = true;

    Matrix frame() const { return {across.x, across.y, down.x, down.y, origin.x, origin.y}; }
};

/// What the pixel whose middle is at `at` shows, or nothing near the quad's edges and outside it.
std::optional<std::uint32_t> expected(const Placed& quad, Point at) {
    const Point own = quad.frame().inverted()->apply(at);
    const double marginAcross = kEdge / std::hypot(quad.across.x, quad.across.y);
    const double marginDown = kEdge / std::hypot(quad.down.x, quad.down.y);
    if (own.x < marginAcross || own.x > 1 - marginAcross || own.y < marginDown || own.y > 1 - marginDown)
        return std::nullopt;
    if (!quad.textured) return 0xFF2060A0;
    return texel(static_cast<int>(own.x * kSide), static_cast<int>(own.y * kSide));
}

DrawList listOf(const Placed& quad, TextureSource& source) {
    const std::array<std::uint8_t, 4> opaque{0xFF, 0xFF, 0xFF, 0xFF};
    const std::array<std::uint8_t, 4> blue{0x20, 0x60, 0xA0, 0xFF};
    const auto corner = [&](Point at, float u, float v) {
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), quad.textured ? opaque : blue, u,
                      v};
    };
    DrawList list;
    list.vertices = {corner(quad.origin, 0, 0), corner(quad.origin + quad.across, 1, 0),
                     corner(quad.origin + quad.down, 0, 1),
                     corner(quad.origin + quad.across + quad.down, 1, 1)};
    list.batches.push_back({quad.textured ? &source : nullptr, true, false, std::nullopt, 1});
    return list;
}

/// SDL's software renderer on a window of its own, for the whole process and never closed: a driver that is
/// unloaded leaves memory behind that the leak checker would blame on us.
SdlGpu& softwareRenderer() {
    struct Drawing {
        SdlWindow window{kWidth, kHeight};
        std::optional<SdlGpu> gpu;
    };
    static Drawing* const drawing = [] {
        auto* made = new Drawing;
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        made->gpu.emplace(made->window.handle());
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        return made;
    }();
    return *drawing->gpu;
}

TEST(SoftwareRenderer, DrawsAQuadAsItIsHoweverLargeOnScreenAndFromHoweverLargeATexture) {
    const Point middle{kWidth / 2.0, kHeight / 2.0};
    const double turn = 0.3;
    const Point turned{700 * std::cos(turn), 700 * std::sin(turn)};
    const Placed quads[] = {
        {"over the whole window", {0, 0}, {kWidth, 0}, {0, kHeight}},
        {"turned and larger than the window", middle - turned - Point{-turned.y, turned.x}, turned * 2,
         Point{-turned.y, turned.x} * 2},
        {"reaching far past the window", {-300000, 100}, {600000, 0}, {0, 700}},
        {"of plain colour, reaching far past the window",
         {-300000, -200000},
         {600000, 0},
         {0, 400000},
         false},
    };
    for (const Placed& quad : quads) {
        SCOPED_TRACE(quad.name);
        TextureSource source(kSide, kSide, pattern);
        const Bitmap drawn = softwareRenderer().drawToBitmap(listOf(quad, source), kWidth, kHeight);
        ASSERT_EQ(drawn.width(), kWidth);
        int compared = 0;
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const auto shown = expected(quad, {x + 0.5, y + 0.5});
                if (!shown) continue;
                ++compared;
                const std::uint32_t found = drawn.pixel(x, y);
                const auto off = [&](int shift) {
                    return std::abs(static_cast<int>(found >> shift & 0xFF) -
                                    static_cast<int>(*shown >> shift & 0xFF));
                };
                if (off(24) > 0 || off(16) > 4 || off(8) > 4 || off(0) > 4) ++wrong;
            }
        }
        EXPECT_GT(compared, kWidth * kHeight / 4);
        EXPECT_EQ(wrong, 0) << "of " << compared << " pixels";
    }
}

}  // namespace
}  // namespace rt

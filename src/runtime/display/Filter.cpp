/*
 * Changes pictures in place, pixel by pixel. The blur works on premultiplied colours, so
 * transparent pixels lend no colour to their neighbours, and makes four passes along rows, turning
 * the picture each time. The colour filter folds every adjustment into one matrix through
 * `concat`, so `apply` costs the same however many were made and clamps only once, at the end.
 */
#include "runtime/display/Filter.h"

#include <cmath>
#include <numbers>
#include <span>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Color.h"

namespace rt {
namespace {

// How much each channel adds to perceived brightness.
constexpr double kLumaR = 0.299;
// The three weights add up to 1, which lets `adjustSaturation` leave greys unchanged.
constexpr double kLumaG = 0.587;
constexpr double kLumaB = 0.114;

std::span<std::uint32_t> pixelsOf(Bitmap& picture) {
    return {picture.data(), static_cast<size_t>(picture.width()) * picture.height()};
}

/// Averages each pixel with `radius` neighbours on both sides in its row, and turns rows into columns.
std::vector<Color> averageAndTranspose(const std::vector<Color>& from, int width, int height, int radius) {
    std::vector<Color> to(from.size());
    const float weight = 1.F / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < width ? from[y * width + x] : Color{}; };
        Color sum;
        for (int x = -radius; x < width; ++x) {
            // A sliding sum: one pixel enters and one leaves, so the cost does not grow with the
            // radius. With radius 1, x = 2 adds pixel 3 and drops pixel 0. Starting at -radius
            // fills the window before the first result; pixels outside the row count as
            // transparent.
            sum = sum + at(x + radius) + at(x - radius - 1) * -1;
            if (x >= 0) to[x * height + y] = sum * weight;
        }
    }
    return to;
}

}  // namespace

int BlurFilter::margin() const {
    // In units of the node: a blur of 2.5 gives 4. A negative blur counts as 0.
    return static_cast<int>(std::ceil(std::max({blurX, blurY, 0.0}))) + 1;
}

double BlurFilter::resolution() const {
    return std::clamp(scale, 0.1, 4.0);
}

void BlurFilter::apply(Bitmap& picture) const {
    std::vector<Color> colors;
    for (const std::uint32_t argb : pixelsOf(picture)) colors.push_back(Color::premultiplied(argb));

    // Two box blurs that share the reach between them look close to a bell curve.
    const auto reach = [&](double blur) {
        return static_cast<int>(std::lround(std::max(blur, 0.0) * resolution()));
    };
    for (const int odd : {0, 1}) {
        // The halves add up to the reach: 5 gives radii 2 and 3. This pass leaves the picture
        // turned, so the next one swaps width and height, blurs the columns and turns it back.
        colors = averageAndTranspose(colors, picture.width(), picture.height(), (reach(blurX) + odd) / 2);
        colors = averageAndTranspose(colors, picture.height(), picture.width(), (reach(blurY) + odd) / 2);
    }
    std::ranges::transform(colors, picture.data(), &Color::toStraight);
}

void ColorMatrixFilter::concat(const Values& next) {
    // A separate array, because `matrix` is read until the last row is done.
    Values product{};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            for (int k = 0; k < 4; ++k)
                product[row * 5 + column] += next[row * 5 + k] * matrix[k * 5 + column];
        }
        // The offset of `next` is added unscaled, as if both matrices had a fifth row 0 0 0 0 1.
        // Order matters: doubling contrast and then adding 25.5 gives -128 + 25.5 = -102.5, the
        // other way round 2 * 25.5 - 128 = -77.
        product[row * 5 + 4] += next[row * 5 + 4];
    }
    matrix = product;
}

void ColorMatrixFilter::adjustBrightness(double amount) {
    const double o = amount * 255;
    concat({1, 0, 0, 0, o, 0, 1, 0, 0, o, 0, 0, 1, 0, o, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::adjustContrast(double amount) {
    const double s = amount + 1;
    // Keeps 128 fixed: with amount 0.5 the offset is -64, so 128 stays 128 and 200 becomes 236.
    const double o = 128 * (1 - s);
    concat({s, 0, 0, 0, o, 0, s, 0, 0, o, 0, 0, s, 0, o, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::adjustSaturation(double amount) {
    const double s = amount + 1;
    const double r = (1 - s) * kLumaR;
    const double g = (1 - s) * kLumaG;
    const double b = (1 - s) * kLumaB;
    // Each colour row adds up to 1. At amount -1 the rows are equal, which gives a grey picture.
    concat({r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::adjustHue(double amount) {
    // A turn of the colour cube about its grey diagonal.
    const double cosine = std::cos(amount * std::numbers::pi);
    const double sine = std::sin(amount * std::numbers::pi) * std::numbers::inv_sqrt3;
    const double third = (1 - cosine) / 3;
    // An amount of 1 is half a turn. At 2/3, `own` and `next` are 0 and `last` is 1, so red
    // becomes green; the three always add up to 1, which keeps greys.
    const double own = cosine + third;
    const double next = third - sine;
    const double last = third + sine;
    concat({own, next, last, 0, 0, last, own, next, 0, 0, next, last, own, 0, 0, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::apply(Bitmap& picture) const {
    for (std::uint32_t& argb : pixelsOf(picture)) {
        // Straight channels, not premultiplied: a change of colour does not depend on the pixel's
        // alpha.
        const Color in = Color::unpack(argb);
        const auto row = [&](int index) {
            const double* m = &matrix[index * 5];
            return static_cast<float>(m[0] * in.r + m[1] * in.g + m[2] * in.b + m[3] * in.a + m[4]);
        };
        argb = Color{row(0), row(1), row(2), row(3)}.pack();
    }
}

}  // namespace rt

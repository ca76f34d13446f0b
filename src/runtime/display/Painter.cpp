#include "runtime/display/Painter.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/TextureSource.h"

namespace rt {
namespace {

/// One axis of a quad: where it starts on the screen and which texels it shows.
struct Span {
    double from;
    double to;
};

bool isWhole(double value) {
    return std::abs(value - std::round(value)) < 1e-6;
}

/// True when texels fall one to one on pixels along an axis, given a start on a whole pixel.
bool mapsExactly(double pixels, double firstTexel, double texels) {
    return std::abs(pixels - texels) < 1e-6 && isWhole(firstTexel) && isWhole(texels);
}

/// The first pixel edge of a quad that starts at `at`, by the rasteriser's own rule, so that a moved quad
/// still meets its unmoved neighbours.
double snap(double at) {
    return std::ceil(at - 0.5);
}

/// Texture coordinates along one axis. Filtering reads half a texel to each side, so unless the mapping is
/// exact the span is drawn in by that much: neighbours in the atlas then never bleed in.
Span texels(double first, double count, int total, bool exact, bool smoothing) {
    const double inset = exact ? 0 : std::min(smoothing ? 0.5 : 0.01, count / 2);
    return {(first + inset) / total, (first + count - inset) / total};
}

}  // namespace

void PaintState::clipTo(const Rect& local) {
    const Rect placed = matrix.apply(local);
    clip = clip ? clip->intersected(placed) : placed;
}

void Painter::reset(const Rect& visible) {
    visible_ = visible;
    list_.vertices.clear();
    list_.batches.clear();
}

void Painter::draw(const PaintState& state, Point size, std::uint32_t color, const Ptr<Texture>& texture,
                   bool smoothing) {
    if (recording_) {
        recording_->push_back({state, size, color, texture, smoothing});
        return;
    }
    const Matrix& m = state.matrix;
    const Rect shown = m.apply(Rect{0, 0, size.x, size.y}).intersected(state.clip.value_or(visible_));
    if (!(shown.width > 0 && shown.height > 0)) return;

    Point origin{m.tx, m.ty};
    const Point across{m.a * size.x, m.b * size.x};
    const Point down{m.c * size.y, m.d * size.y};
    Span u{0, 0};
    Span v{0, 0};
    if (texture) {
        const Rect& region = texture->region();
        if (region.empty()) return;
        const bool upright = m.b == 0 && m.c == 0;
        const bool exactX = upright && mapsExactly(across.x, region.x, region.width);
        const bool exactY = upright && mapsExactly(down.y, region.y, region.height);
        if (exactX) origin.x = snap(origin.x);
        if (exactY) origin.y = snap(origin.y);
        u = texels(region.x, region.width, texture->source().width(), exactX, smoothing);
        v = texels(region.y, region.height, texture->source().height(), exactY, smoothing);
    }

    const auto byte = [](std::uint32_t value) { return static_cast<std::uint8_t>(value); };
    const std::array rgba{byte(color >> 16), byte(color >> 8), byte(color),
                          byte(static_cast<std::uint32_t>(std::lround(state.alpha * 255)))};
    const auto vertex = [&](Point at, double s, double t) {
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), rgba, static_cast<float>(s),
                      static_cast<float>(t)};
    };
    list_.vertices.insert(list_.vertices.end(),
                          {vertex(origin, u.from, v.from), vertex(origin + across, u.to, v.from),
                           vertex(origin + down, u.from, v.to), vertex(origin + across + down, u.to, v.to)});
    countQuad({texture ? &texture->source() : nullptr, smoothing, state.blend == BlendMode::Add, state.clip});
}

void Painter::countQuad(const DrawList::Batch& batch) {
    const auto continues = [&](const DrawList::Batch& last) {
        return last.source == batch.source && last.smoothing == batch.smoothing &&
               last.additive == batch.additive && last.clip == batch.clip;
    };
    if (list_.batches.empty() || !continues(list_.batches.back())) list_.batches.push_back(batch);
    ++list_.batches.back().quads;
}

void Painter::replay(const std::vector<Stamp>& stamps, const PaintState& state) {
    for (const Stamp& stamp : stamps) {
        PaintState combined = state;
        if (stamp.state.clip) combined.clipTo(*stamp.state.clip);
        combined.matrix = stamp.state.matrix.then(state.matrix);
        combined.alpha *= stamp.state.alpha;
        if (stamp.state.blend != BlendMode::Inherit) combined.blend = stamp.state.blend;
        draw(combined, stamp.size, stamp.color, stamp.texture, stamp.smoothing);
    }
}

}  // namespace rt

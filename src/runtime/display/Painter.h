#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/display/Node.h"
#include "runtime/display/Texture.h"

namespace rt {

/// What a node inherits from its ancestors while a tree is drawn.
struct PaintState {
    Matrix matrix;
    double alpha = 1;
    BlendMode blend = BlendMode::Inherit;
    std::optional<Rect> clip;

    bool operator==(const PaintState&) const = default;
    /// Narrows the clip to a rectangle of the present space.
    void clipTo(const Rect& local);
};

/// One rectangle to draw, kept for later.
struct Stamp {
    PaintState state;
    Point size;
    std::uint32_t color;
    Ptr<Texture> texture;
    bool smoothing;

    bool operator==(const Stamp&) const = default;
};

struct Vertex {
    float x, y;
    std::array<std::uint8_t, 4> rgba;
    float u, v;
};

/// Quads, four vertices each, in runs that take one draw call.
struct DrawList {
    struct Batch {
        TextureSource* source;  ///< null for plain colour; lives as long as the drawn tree is unchanged
        bool smoothing;
        bool additive;
        std::optional<Rect> clip;
        int quads = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

/// Collects what nodes draw.
class Painter {
public:
    Painter() = default;
    /// A painter that keeps stamps in place of making vertices.
    explicit Painter(std::vector<Stamp>& recording) : recording_(&recording) {}

    /// Draws the rectangle from (0, 0) to `size`; a null texture gives plain colour.
    void draw(const PaintState& state, Point size, std::uint32_t color, const Ptr<Texture>& texture,
              bool smoothing);
    /// Draws a recording as the content of whatever `state` describes.
    void replay(const std::vector<Stamp>& stamps, const PaintState& state);

    const DrawList& list() const { return list_; }
    /// Starts a new list; quads wholly outside `visible` are left out of it.
    void reset(const Rect& visible);

private:
    void countQuad(const DrawList::Batch& batch);

    std::vector<Stamp>* recording_ = nullptr;
    Rect visible_;
    DrawList list_;
};

}  // namespace rt

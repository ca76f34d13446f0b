/*
 * Draws lists of textured quads with SDL's renderer, to the window or into a bitmap. Both ways
 * lead through submit, which walks the batches and the shared run of vertices side by side,
 * fetches each batch's texture and issues one geometry call. Textures watch a counter owned by the
 * SdlGpu, from which they learn that their content was lost or that the renderer is gone. SDL's
 * software renderer gets the quads cut into pieces first.
 */
#include "runtime/sdl/SdlGpu.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/core/Log.h"
#include "runtime/display/Color.h"
#include "runtime/display/Painter.h"
#include "runtime/display/TextureSource.h"
#include "runtime/sdl/SdlWindow.h"
#include "runtime/sdl/SoftwareQuads.h"
#include "runtime/sdl/Surface.h"

namespace rt {
namespace {

constexpr int kIndicesPerQuad = 6;
/// The name of SDL's renderer that draws without a GPU.
constexpr std::string_view kSoftware = "software";

// submit hands Vertex arrays to SDL as SDL_Vertex without converting them, so the two layouts have
// to match.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

void setClip(SDL_Renderer* renderer, const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    // A pixel belongs to the clip when its centre does: 10.4 gives 10 and 10.6 gives 11. The clamp
    // keeps huge or infinite edges within what an int can hold.
    const auto edge = [](double at) { return static_cast<int>(std::ceil(std::clamp(at, -1e6, 1e6) - 0.5)); };
    // The width comes from the rounded edges, not from rounding the width itself, so clips that
    // share an edge neither overlap nor leave a gap. From 10.4 to 15.6 it is 16 - 10 = 6.
    const SDL_Rect rect{edge(clip->x), edge(clip->y), edge(clip->right()) - edge(clip->x),
                        edge(clip->bottom()) - edge(clip->y)};
    SDL_RenderSetClipRect(renderer, &rect);
}

std::vector<std::string> renderDrivers() {
    std::vector<std::string> names;
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        if (SDL_RendererInfo info{}; SDL_GetRenderDriverInfo(index, &info) == 0)
            names.emplace_back(info.name);
    }
    return names;
}

}  // namespace

// A texture on the GPU, which it owns. It may outlive the renderer, so it holds the loss counter
// weakly and remembers the count at which it was uploaded.
class SdlGpu::Uploaded : public GpuTexture {
public:
    Uploaded(SDL_Texture* texture, int side, const std::shared_ptr<int>& context)
        : texture_(texture), side_(side), context_(context), losses_(*context) {}
    ~Uploaded() override {
        // A renderer takes its textures with it.
        if (!context_.expired()) SDL_DestroyTexture(texture_);
    }

    bool valid() const override {
        const auto context = context_.lock();
        // One loss after the upload makes the counts differ for good, so a lost texture never
        // becomes valid again.
        return context && *context == losses_;
    }
    /// The longer side, in texels.
    int side() const { return side_; }

    SDL_Texture* prepared(bool smoothing, SDL_BlendMode blend, SDL_Renderer* renderer) {
        if (smoothing != smoothing_) {
            // The scale mode applies at once, also to draws that are still queued.
            SDL_RenderFlush(renderer);
            SDL_SetTextureScaleMode(texture_, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            smoothing_ = smoothing;
        }
        SDL_SetTextureBlendMode(texture_, blend);
        return texture_;
    }

private:
    SDL_Texture* texture_;
    int side_;
    std::weak_ptr<int> context_;
    int losses_;
    // Matches the "linear" hint that the SdlGpu constructor sets before any texture is made. If
    // the two differed, the first draw would skip a needed change of mode.
    bool smoothing_ = true;
};

SdlGpu::SdlGpu(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Support for target textures is required because drawToBitmap draws into one.
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        throw std::runtime_error(
            fmt::format("no renderer could be made ({}: {}): unset SDL_RENDER_DRIVER, or "
                        "set it to one of {}",
                        described(SDL_HINT_RENDER_DRIVER), SDL_GetError(), fmt::join(renderDrivers(), ", ")));
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    software_ = std::string_view(info.name) == kSoftware;
    log("[Gpu] drawing with SDL's {} renderer", info.name);
}

SdlGpu::~SdlGpu() {
    // context_ is released after this body, and textures that are still around then find it
    // expired and leave their handles alone.
    SDL_DestroyRenderer(renderer_);
}

void SdlGpu::contextLost() {
    ++*context_;
}

std::unique_ptr<GpuTexture> SdlGpu::upload(const Bitmap& bitmap) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             bitmap.width(), bitmap.height());
    if (!texture) return nullptr;
    // A row is width * 4 bytes, four to each ARGB pixel.
    SDL_UpdateTexture(texture, nullptr, bitmap.data(), bitmap.width() * 4);
    return std::make_unique<Uploaded>(texture, std::max(bitmap.width(), bitmap.height()), context_);
}

const int* SdlGpu::indicesFor(int quads) {
    // The list only grows, and equal quads always have equal indices, so earlier ones are reused.
    // With 12 indices stored, two quads are covered, and the next one starts at vertex 8 and adds
    // 8, 9, 10, 10, 9, 11. The returned pointer holds until a later call has to grow the list.
    for (int first = static_cast<int>(indices_.size()) / kIndicesPerQuad * 4; first < quads * 4; first += 4) {
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }
    return indices_.data();
}

void SdlGpu::submit(const DrawList& list, unsigned char clearAlpha, const Rect& target) {
    setClip(renderer_, std::nullopt);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, clearAlpha);
    SDL_RenderClear(renderer_);

    const Vertex* next = list.vertices.data();
    for (const DrawList::Batch& batch : list.batches) {
        const std::span quads(next, static_cast<std::size_t>(batch.quads) * 4);
        // Moves on before any batch can be skipped; otherwise the batches after a skipped one
        // would draw its vertices.
        next += quads.size();
        // The cast relies on the texture having come from this class's own upload.
        auto* uploaded = batch.source ? static_cast<Uploaded*>(batch.source->uploaded(*this)) : nullptr;
        // A batch whose texture could not be had is left out, while one without a source is drawn
        // in its vertex colours alone.
        if (batch.source && !uploaded) continue;
        const SDL_BlendMode blend = batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        setClip(renderer_, batch.clip);
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        SDL_Texture* texture = uploaded ? uploaded->prepared(batch.smoothing, blend, renderer_) : nullptr;
        const Vertex* vertices = quads.data();
        int count = batch.quads;
        if (software_) {
            // Clearing keeps the memory, so later batches seldom allocate.
            pieces_.clear();
            // From here on count is the number of pieces, which may differ from batch.quads. The
            // area passed along is the part of the target that the clip leaves visible.
            count = splitForSoftware(quads, uploaded ? uploaded->side() : 1,
                                     batch.clip ? target.intersected(*batch.clip) : target, pieces_);
            vertices = pieces_.data();
        }
        // Each quad takes 4 vertices and 6 indices: 3 quads make 12 and 18.
        SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(vertices), count * 4,
                           indicesFor(count), count * kIndicesPerQuad);
    }
}

void SdlGpu::draw(const DrawList& list) {
    int width = 0;
    int height = 0;
    // Asks for the size in pixels, which on a high-density display can exceed the window's own
    // size.
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    submit(list, SDL_ALPHA_OPAQUE, Rect{0, 0, static_cast<double>(width), static_cast<double>(height)});
}

void SdlGpu::present() {
    SDL_RenderPresent(renderer_);
}

Bitmap SdlGpu::drawToBitmap(const DrawList& list, int width, int height) {
    Bitmap bitmap(width, height);
    const std::unique_ptr<SDL_Texture, ReleaseWith<SDL_DestroyTexture>> target(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    // On failure the bitmap is returned as it was made, with nothing drawn.
    if (!target || SDL_SetRenderTarget(renderer_, target.get()) != 0) return bitmap;
    submit(list, SDL_ALPHA_TRANSPARENT, Rect{0, 0, static_cast<double>(width), static_cast<double>(height)});
    // Reads from the current target, so it has to come before the window is made the target again.
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.data(), width * 4);
    SDL_SetRenderTarget(renderer_, nullptr);

    // Blending onto nothing has left the colours weighted by alpha.
    std::for_each_n(bitmap.data(), width * height, [](std::uint32_t& argb) {
        // Red at alpha 0x80 comes back as 0x80800000 and should be 0x80FF0000. Opaque pixels are
        // unchanged by the weighting and are skipped.
        if (argb >> 24 != 0xFF) argb = Color::unpack(argb).toStraight();
    });
    return bitmap;
}

}  // namespace rt

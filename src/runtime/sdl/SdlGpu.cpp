#include "runtime/sdl/SdlGpu.h"

#include <cmath>
#include <stdexcept>

#include "runtime/display/Color.h"
#include "runtime/display/Painter.h"
#include "runtime/display/TextureSource.h"
#include "runtime/sdl/Surface.h"

namespace rt {
namespace {

constexpr int kIndicesPerQuad = 6;

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

void setClip(SDL_Renderer* renderer, const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const auto edge = [](double at) { return static_cast<int>(std::ceil(std::clamp(at, -1e6, 1e6) - 0.5)); };
    const SDL_Rect rect{edge(clip->x), edge(clip->y), edge(clip->right()) - edge(clip->x),
                        edge(clip->bottom()) - edge(clip->y)};
    SDL_RenderSetClipRect(renderer, &rect);
}

}  // namespace

class SdlGpu::Uploaded : public GpuTexture {
public:
    Uploaded(SDL_Texture* texture, const std::shared_ptr<int>& context)
        : texture_(texture), context_(context), losses_(*context) {}
    ~Uploaded() override {
        // A renderer takes its textures with it.
        if (!context_.expired()) SDL_DestroyTexture(texture_);
    }

    bool valid() const override {
        const auto context = context_.lock();
        return context && *context == losses_;
    }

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
    std::weak_ptr<int> context_;
    int losses_;
    bool smoothing_ = true;
};

SdlGpu::SdlGpu(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) throw std::runtime_error(SDL_GetError());
}

SdlGpu::~SdlGpu() {
    SDL_DestroyRenderer(renderer_);
}

void SdlGpu::contextLost() {
    ++*context_;
}

std::unique_ptr<GpuTexture> SdlGpu::upload(const Bitmap& bitmap) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             bitmap.width(), bitmap.height());
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, bitmap.data(), bitmap.width() * 4);
    return std::make_unique<Uploaded>(texture, context_);
}

void SdlGpu::submit(const DrawList& list, unsigned char clearAlpha) {
    for (int first = static_cast<int>(indices_.size()) / kIndicesPerQuad * 4;
         first < std::ssize(list.vertices); first += 4) {
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }
    setClip(renderer_, std::nullopt);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, clearAlpha);
    SDL_RenderClear(renderer_);

    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices.data());
    for (const DrawList::Batch& batch : list.batches) {
        const SDL_BlendMode blend = batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        auto* uploaded = batch.source ? static_cast<Uploaded*>(batch.source->uploaded(*this)) : nullptr;
        if (uploaded || !batch.source) {
            setClip(renderer_, batch.clip);
            SDL_SetRenderDrawBlendMode(renderer_, blend);
            SDL_RenderGeometry(renderer_,
                               uploaded ? uploaded->prepared(batch.smoothing, blend, renderer_) : nullptr,
                               vertices, batch.quads * 4, indices_.data(), batch.quads * kIndicesPerQuad);
        }
        vertices += batch.quads * 4;
    }
}

void SdlGpu::draw(const DrawList& list) {
    submit(list, SDL_ALPHA_OPAQUE);
}

void SdlGpu::present() {
    SDL_RenderPresent(renderer_);
}

Bitmap SdlGpu::drawToBitmap(const DrawList& list, int width, int height) {
    Bitmap bitmap(width, height);
    const std::unique_ptr<SDL_Texture, ReleaseWith<SDL_DestroyTexture>> target(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!target || SDL_SetRenderTarget(renderer_, target.get()) != 0) return bitmap;
    submit(list, SDL_ALPHA_TRANSPARENT);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.data(), width * 4);
    SDL_SetRenderTarget(renderer_, nullptr);

    // Blending onto nothing has left the colours weighted by alpha.
    std::for_each_n(bitmap.data(), width * height, [](std::uint32_t& argb) {
        if (argb >> 24 != 0xFF) argb = Color::unpack(argb).toStraight();
    });
    return bitmap;
}

}  // namespace rt

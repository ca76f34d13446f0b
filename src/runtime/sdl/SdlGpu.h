#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Gpu.h"
#include "runtime/display/Painter.h"

struct SDL_Renderer;
struct SDL_Window;

namespace rt {

/// Draws with SDL's renderer.
class SdlGpu : public Gpu {
public:
    /// Draws into a window, which must outlive it. Throws std::runtime_error when no renderer can be made,
    /// with a reason that names what the player may set.
    explicit SdlGpu(SDL_Window* window);
    ~SdlGpu() override;

    std::unique_ptr<GpuTexture> upload(const Bitmap& bitmap) override;
    Bitmap drawToBitmap(const DrawList& list, int width, int height) override;

    /// Clears the window to black and draws the list, one call a batch.
    void draw(const DrawList& list);
    void present();
    /// Every texture is gone from the GPU; each is uploaded again when it is next drawn.
    void contextLost();
    SDL_Renderer* renderer() const { return renderer_; }

private:
    class Uploaded;

    /// Draws onto the whole of a target of this size.
    void submit(const DrawList& list, unsigned char clearAlpha, const Rect& target);
    /// Indices of the two triangles of each of this many quads.
    const int* indicesFor(int quads);

    SDL_Renderer* renderer_;
    std::shared_ptr<int> context_ = std::make_shared<int>(0);  // counts losses; textures watch it
    std::vector<int> indices_;
    bool software_ = false;       // SDL's renderer without a GPU, which takes pieces of quads
    std::vector<Vertex> pieces_;  // of one batch, for it
};

}  // namespace rt

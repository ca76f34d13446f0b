/*
 * Compares the cost of drawing 500 moving sprites through the display tree with that of sending
 * the same vertices straight to SDL. Each round runs the tree first, because the direct pass
 * reuses the draw list it leaves behind. Both passes use one renderer and equal pictures, so the
 * ratio of their summed times shows what the tree adds.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "runtime/display/Image.h"
#include "runtime/display/Screen.h"
#include "runtime/sdl/OffscreenGpu.h"
#include "support/Harness.h"

namespace {

constexpr int kSprites = 500;
constexpr int kSheet = 264;
constexpr int kCell = 66;
constexpr int kCellsAcross = kSheet / kCell;

/// Seconds that drawing takes; reading a pixel back waits until the picture is really there.
double timeDrawing(SDL_Renderer* renderer, const std::function<void()>& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Each round draws moving sprites through the display tree, then the same vertices straight through SDL.
void MovingSprites(benchmark::State& state) {
    support::Harness harness;
    rt::SdlGpu& gpu = static_cast<rt::OffscreenGpu&>(rt::service<rt::Gpu>()).opened();
    const rt::Bitmap sheet(kSheet, kSheet, 0xC040A060);
    const auto atlas = rt::Texture::fromBitmap(sheet);
    SDL_Texture* bare =
        SDL_CreateTexture(gpu.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSheet, kSheet);
    // The pitch is in bytes: 264 pixels of 4 bytes make rows of 1056.
    SDL_UpdateTexture(bare, nullptr, sheet.data(), kSheet * 4);
    SDL_SetTextureBlendMode(bare, SDL_BLENDMODE_BLEND);

    std::vector<int> indices;
    for (int i = 0; i < kSprites; ++i) {
        // Cycles through the four cells of the top row: sprite 5 takes column 1, at 66.
        const double left = i % kCellsAcross * kCell;
        rt::stage().add<rt::Image>(atlas->subTexture({left, 0, kCell, kCell}));
        // Two triangles that share the edge between corners 1 and 2; sprite 1 adds 4, 5, 6, 6, 5,
        // 7.
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(4 * i + corner);
    }

    double ours = 0;
    double direct = 0;
    int step = 0;
    const rt::DrawList* list = nullptr;
    for ([[maybe_unused]] auto round : state) {
        ours += timeDrawing(gpu.renderer(), [&] {
            for (const auto& sprite : rt::stage().children()) {
                // Runs on across rounds, so the sprites keep moving; step 16 gives (22, 848).
                ++step;
                sprite->setPosition(step * 37 % 570, step * 53 % 890);
            }
            list = &rt::service<rt::Screen>().paint();
            gpu.draw(*list);
        });
        direct += timeDrawing(gpu.renderer(), [&] {
            SDL_RenderClear(gpu.renderer());
            // The cast needs the list's vertices to have the layout of SDL_Vertex, and four of
            // them per sprite in order, as the indices assume.
            SDL_RenderGeometry(gpu.renderer(), bare,
                               reinterpret_cast<const SDL_Vertex*>(list->vertices.data()), 4 * kSprites,
                               indices.data(), 6 * kSprites);
        });
    }
    state.counters["drawCalls"] = harness.drawCalls();
    state.counters["timesDirect"] = ours / direct;
}
BENCHMARK(MovingSprites)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

/*
 * Converts between SVG pictures, blocks of pixels and PNG bytes. Pixels::draw() has librsvg and
 * Cairo paint into a premultiplied canvas, then turns that into straight alpha, the form that PNG
 * stores, and bleeds colours into clear pixels. fromPng() and toPng() use libpng's simplified
 * interface, and paste() assembles sheets.
 */
#include "baker/Pixels.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <memory>

#include "baker/GObjectPtr.h"
#include "baker/Support.h"

namespace baker {
namespace {

/// Cairo's pixel is a premultiplied 0xAARRGGBB.
Rgba straighten(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Divides the alpha out again, rounding to the nearest: a channel of 64 at alpha 128
        // becomes (16320 + 64) / 128 = 128. The limit catches a channel that exceeds its alpha.
        return static_cast<uint8_t>(std::min(255u, (((pixel >> shift) & 0xff) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

/// The colour of the most opaque pixel around (x, y), with no opacity of its own.
Rgba bledColour(const Pixels& pixels, int x, int y) {
    Rgba best;
    for (int row = std::max(0, y - 1); row <= std::min(pixels.height - 1, y + 1); ++row) {
        for (int column = std::max(0, x - 1); column <= std::min(pixels.width - 1, x + 1); ++column) {
            // Starts from alpha 0, so a pixel with only clear neighbours stays as it is by
            // default, with all channels 0.
            if (pixels.at(column, row).a > best.a) best = pixels.at(column, row);
        }
    }
    best.a = 0;
    return best;
}

std::vector<uint32_t> render(const Picture& picture) {
    // Starts out as zeros, which is clear. Cairo paints straight into this memory, so it has to
    // outlive the surface.
    std::vector<uint32_t> canvas(static_cast<size_t>(picture.width) * picture.height);
    g_autoptr(GError) error = nullptr;
    const GObjectPtr<RsvgHandle> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(), &error));
    if (!handle) fail("{}", error->message);

    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(canvas.data()), CAIRO_FORMAT_ARGB32, picture.width, picture.height,
        picture.width * static_cast<int>(sizeof(uint32_t)));
    cairo_t* cairo = cairo_create(surface);
    // The document is fitted into this viewport, so the picture's size decides the scale.
    const RsvgRectangle viewport{0, 0, static_cast<double>(picture.width),
                                 static_cast<double>(picture.height)};
    const bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    // Released before the check, so that a failed rendering frees them as well.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (!drawn) fail("{}", error->message);
    return canvas;
}

}  // namespace

Pixels Pixels::draw(const Picture& picture) {
    Pixels pixels(picture.width, picture.height);
    std::ranges::transform(render(picture), pixels.values.begin(), straighten);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            // Can work in place: a bled pixel still has alpha 0, so bledColour() does not spread
            // it any further.
            if (pixels.at(x, y).a == 0) pixels.at(x, y) = bledColour(pixels, x, y);
        }
    }
    return pixels;
}

Pixels Pixels::fromPng(const std::string& bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) fail("{}", image.message);
    // Set after the header is read and before the pixels are, so that libpng converts whatever the
    // file holds to four bytes per pixel.
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, pixels.values.data(), 0, nullptr)) fail("{}", image.message);
    return pixels;
}

std::string Pixels::toPng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA};
    // An upper bound for the buffer. Writing replaces it with the true length, to which the string
    // is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, values.data(), 0, nullptr))
        fail("{}", image.message);
    bytes.resize(size);
    return bytes;
}

void Pixels::paste(const Pixels& source, int x, int y) {
    // A source 10 wide at x = 20 fills columns 19 to 30, with 19 repeating its first column and 30
    // its last. Two neighbours need one such pixel each, which the kFrameGap of 2 provides. The
    // source must have at least one pixel, or the clamping has no valid range.
    for (int row = std::max(0, y - 1); row < std::min(height, y + source.height + 1); ++row) {
        for (int column = std::max(0, x - 1); column < std::min(width, x + source.width + 1); ++column) {
            at(column, row) = source.at(std::clamp(column - x, 0, source.width - 1),
                                        std::clamp(row - y, 0, source.height - 1));
        }
    }
}

}  // namespace baker

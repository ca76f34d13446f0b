/*
 * Lets a source file register a named screen and gives its drawing function an Album to save
 * through. GALLERY_SCREEN declares the function, hands it to addScreen while static variables are
 * initialized, and then opens the function's body.
 */
#pragma once

#include <string>

#include "support/Harness.h"

namespace gallery {

/// Where a screen's pictures go.
class Album {
public:
    Album(rt::Path folder, std::string screen) : folder_(std::move(folder)), screen_(std::move(screen)) {}

    /// Writes SCREEN.png, or SCREEN-STATE.png.
    void save(const rt::Bitmap& picture, const std::string& state = {}) const;
    // Takes the picture at the moment of the call, so advance the harness first.
    void save(support::Harness& harness, const std::string& state = {}) const {
        save(harness.screenshot(), state);
    }

private:
    rt::Path folder_;
    std::string screen_;
};

using Draw = void (*)(const Album& album);

// Returns false if the name is taken; the first function then stays.
bool addScreen(const char* name, Draw draw);

}  // namespace gallery

/// Defines a screen: `GALLERY_SCREEN(title) { support::Harness harness; …; album.save(harness); }`
#define GALLERY_SCREEN(name)                                                                  \
    static void draw_##name(const gallery::Album& album);                                     \
    [[maybe_unused]] static const bool added_##name = gallery::addScreen(#name, draw_##name); \
    static void draw_##name(const gallery::Album& album)

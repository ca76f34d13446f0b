/*
 * Finds font files with fontconfig and measures and draws single lines with SDL_ttf. Measuring,
 * line height and drawing all go through Faces::get, which opens a font at its first use and keeps
 * it by face, size and weight. Bold is made here by drawing the line twice, so measure and draw
 * must agree on its extra pixel.
 */
#include "runtime/display/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <tuple>

#include "runtime/core/Log.h"
#include "runtime/sdl/Surface.h"

namespace rt {
namespace {

using Font = std::unique_ptr<TTF_Font, ReleaseWith<TTF_CloseFont>>;
using Pattern = std::unique_ptr<FcPattern, ReleaseWith<FcPatternDestroy>>;

/// The face that the screens were laid out with.
constexpr const char* kPreferredFace = "WenQuanYi Micro Hei";

// One file can hold several faces, and the index says which of them is meant.
struct FontFile {
    std::string path;
    int index = 0;
};

const FcChar8* fcText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

/// The named face if it has Chinese, else the preferred one, else any that has.
FontFile findFace(FcConfig* config, const std::string& face) {
    const Pattern wanted(FcPatternCreate());
    // Families are tried in the order they are added, so the wanted face goes before the preferred
    // one.
    if (!face.empty()) FcPatternAddString(wanted.get(), FC_FAMILY, fcText(face.c_str()));
    FcPatternAddString(wanted.get(), FC_FAMILY, fcText(kPreferredFace));
    // Characters outrank the family when fontconfig chooses.
    const std::unique_ptr<FcCharSet, ReleaseWith<FcCharSetDestroy>> chinese(FcCharSetCreate());
    // This one character stands for the whole script: a font without it counts as having no
    // Chinese.
    FcCharSetAddChar(chinese.get(), U'关');
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, chinese.get());
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(config, wanted.get(), &result));
    FcChar8* path = nullptr;
    FontFile file;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return file;
    // The text belongs to the match, so it is copied before the match is freed.
    file.path = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

}  // namespace

struct Fonts::Faces {
    std::unique_ptr<FcConfig, ReleaseWith<FcConfigDestroy>> config{FcInitLoadConfigAndFonts()};
    std::map<std::tuple<std::string, int, bool>, Font> opened;

    TTF_Font* get(const TextFormat& format) {
        // The entry is made before the font is opened. If opening fails it stays null, so the same
        // format is neither tried nor reported again.
        const auto [entry, isNew] = opened.try_emplace({format.face, format.size, format.bold});
        if (!isNew) return entry->second.get();
        const FontFile file = findFace(config.get(), format.face);
        // When no face was found the path is empty, opening fails, and the case below reports it.
        entry->second.reset(TTF_OpenFontIndex(file.path.c_str(), format.size, file.index));
        TTF_Font* font = entry->second.get();
        if (!font) {
            reportMissing("font", format.face);
            return nullptr;
        }
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        return font;
    }
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {
    TTF_Init();
}

Fonts::~Fonts() {
    // Fonts have to be closed while SDL_ttf is still running, so they go before TTF_Quit.
    faces_.reset();
    TTF_Quit();
}

int Fonts::measure(const std::string& line, const TextFormat& format) {
    int width = 0;
    if (TTF_Font* font = faces_->get(format)) TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
    return width > 0 && format.bold ? width + 1 : width;
}

int Fonts::lineHeight(const TextFormat& format) {
    TTF_Font* font = faces_->get(format);
    // Without a font the size serves as the height, so that layout still gets a usable number.
    return font ? TTF_FontHeight(font) : format.size;
}

Bitmap Fonts::draw(const std::string& line, const TextFormat& format) {
    TTF_Font* font = faces_->get(format);
    if (!font || line.empty()) return {};
    // The cast keeps the lowest byte after the shift: of 0x3366CC, channel(16) gives 0x33 and
    // channel(0) gives 0xCC.
    const auto channel = [&](int shift) { return static_cast<Uint8>(format.color >> shift); };
    const Surface surface(
        TTF_RenderUTF8_Blended(font, line.c_str(), {channel(16), channel(8), channel(0), 0xFF}));
    if (!surface) return {};
    Bitmap plain = toBitmap(*surface);
    if (!format.bold) return plain;

    // SDL's own bold smears by a tenth of the size, which fills in dense Chinese characters.
    Bitmap bold(plain.width() + 1, plain.height(), format.color & 0xFFFFFF);
    // The ground is the text's colour at alpha 0, so soft edges blend without a dark fringe. The
    // copies lie at 0 and 1, which is why the bitmap is one pixel wider.
    for (const double x : {0, 1}) bold.copyPixels(plain, plain.rect(), {x, 0}, true);
    return bold;
}

}  // namespace rt

/*
 * Parses a JSON file of glyph rectangles into one map per style, keyed by character. A JSON error,
 * whether in the text or in the shape of an entry, discards all that was read and gives an empty
 * result after a report.
 */
#include "toolkit/font/GlyphTables.h"

#include <nlohmann/json.hpp>

#include "runtime/core/Files.h"
#include "runtime/core/Log.h"
#include "runtime/core/Utf8.h"

namespace toolkit {
namespace {

constexpr std::string_view kFile = "embedded/glyphs.json";

GlyphRects rectsOf(const nlohmann::json& style) {
    GlyphRects rects;
    for (const auto& [key, value] : style.items()) {
        const std::u32string character = rt::decodeUtf8(key);
        const auto [x, y, width, height] = value.get<std::array<double, 4>>();
        // A key that isn't exactly one character is skipped, but only after its four numbers were
        // read, so a malformed value under it still throws.
        if (character.size() == 1) rects[character.front()] = {x, y, width, height};
    }
    return rects;
}

}  // namespace

GlyphTables readGlyphTables() {
    try {
        const auto styles = nlohmann::json::parse(rt::readFile(rt::applicationPath(kFile)).value_or(""));
        GlyphTables tables;
        for (const auto& [name, style] : styles.items()) tables[name] = rectsOf(style);
        return tables;
    } catch (const nlohmann::json::exception&) {
        rt::reportMissing("file", kFile);
        return {};
    }
}

}  // namespace toolkit

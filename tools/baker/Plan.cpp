/*
 * Gathers all outputs of a bake as texts and laid-out sheets, still without pixels. planOutputs()
 * goes through the atlases, the glyphs, the single bitmaps and the armatures in turn, with one
 * SvgLibrary serving all but the glyphs.
 */
#include "baker/Plan.h"

#include <nlohmann/json.hpp>

#include "baker/Glyphs.h"
#include "baker/Skeleton.h"
#include "baker/SvgLibrary.h"

namespace baker {
namespace {

void addAtlas(std::vector<Output>& outputs, const std::string& stem, Sheet sheet,
              const Json& paths = Json::object()) {
    // The frame list has to be taken first, as the next line moves the sheet away.
    outputs.push_back({.path = paths.value("frames", stem + ".xml"), .text = sheet.frameList()});
    outputs.push_back({.path = paths.value("image", stem + ".png"), .sheet = std::move(sheet)});
}

Sheet sheetOf(const Path& folder, const std::vector<Picture>& pictures) {
    return within(folder.string(), [&] { return Sheet::of(pictures); });
}

void addAtlases(std::vector<Output>& outputs, const Path& art, const SvgLibrary& library) {
    const Json paths = readJson(art / "bake.json").value("atlases", Json::object());
    // The loop below goes by folders and would pass over a configured atlas that has none, so a
    // misspelt name in bake.json is caught here.
    for (const auto& [name, ofAtlas] : paths.items()) {
        if (entriesIn(art / "atlas" / name, ".svg").empty())
            fail("{} has no sources", (art / "atlas" / name).string());
    }
    for (const Path& folder : entriesIn(art / "atlas", "")) {
        const std::string name = folder.filename();
        addAtlas(outputs, "embedded/" + name, sheetOf(folder, library.picturesIn(folder)),
                 paths.value(name, Json::object()));
    }
}

void addGlyphs(std::vector<Output>& outputs, const Path& file) {
    // Glyphs are optional: without the file, nothing is added.
    if (!std::filesystem::exists(file)) return;
    GlyphSheets glyphs = layOutGlyphs(file);
    outputs.push_back({.path = "embedded/glyphs.json", .text = glyphs.table});
    for (auto& [number, sheet] : glyphs.sheets) {
        addAtlas(outputs, fmt::format("embedded/fontSprite{}", number), std::move(sheet));
    }
}

}  // namespace

std::vector<Output> planOutputs(const Path& art) {
    const SvgLibrary library(art / "parts");
    std::vector<Output> outputs;
    addAtlases(outputs, art, library);
    addGlyphs(outputs, art / "glyphs.json");
    for (const Picture& picture : library.picturesIn(art / "bitmaps")) {
        // A sheet of one picture has exactly that picture's size, since no gap is left at the far
        // edges. It needs no frame list.
        outputs.push_back({.path = "embedded/" + picture.name + ".png", .sheet = Sheet::of({picture})});
    }
    for (const Path& folder : entriesIn(art / "armatures", "")) {
        const std::vector<Picture> pictures = library.picturesIn(folder);
        // The skeleton and the sheet are made from the same pictures, so both see the same names,
        // sizes and pivots.
        std::string skeleton = compileSkeleton(folder, library.expander(), pictures);
        outputs.push_back(
            {"assets/" + folder.filename().string(), std::move(skeleton), sheetOf(folder, pictures)});
    }
    return outputs;
}

}  // namespace baker

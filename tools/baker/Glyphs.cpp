/*
 * Lays out glyphs on two levels. layOutGlyphs() packs the pictures of a style into a sheet of
 * their own, and sheetOf() then packs those sheets as blocks into the numbered sheet that their
 * styles name. The table holds positions within a block, so it stays valid wherever the block ends
 * up.
 */
#include "baker/Glyphs.h"

#include <nlohmann/json.hpp>

#include "baker/GlyphStyle.h"

namespace baker {
namespace {

struct Block {
    std::string style;
    Sheet glyphs;
};

Sheet sheetOf(const std::vector<Block>& blocks) {
    std::vector<Box> boxes;
    boxes.reserve(blocks.size());
    for (const Block& block : blocks) boxes.push_back(block.glyphs.size);
    Sheet sheet{.size = pack(boxes)};
    for (size_t i = 0; i < blocks.size(); ++i) {
        sheet.frames.push_back({"Font" + blocks[i].style, boxes[i]});
        // Works on a copy and moves it from block to sheet coordinates: a glyph at (5, 7) in a
        // block at (100, 0) goes to (105, 7).
        for (Sheet::Placed glyph : blocks[i].glyphs.placed) {
            glyph.box.x += boxes[i].x;
            glyph.box.y += boxes[i].y;
            glyph.picture.name = blocks[i].style + ' ' + glyph.picture.name;
            sheet.placed.push_back(std::move(glyph));
        }
    }
    return sheet;
}

}  // namespace

GlyphSheets layOutGlyphs(const Path& file) {
    const Json styles = readJson(file);
    std::map<int, std::vector<Block>> blocks;
    Json table = Json::object();
    for (const auto& entry : styles.items()) {
        const std::string& name = entry.key();
        within(file.string() + ": " + name, [&] {
            std::vector<Picture> pictures = drawGlyphs(entry.value());
            // Has to come before Sheet::of(), which copies the pictures.
            for (Picture& picture : pictures) picture.source = file.string();
            Sheet glyphs = Sheet::of(pictures);
            // Goes through the frames, not the placed pictures, because characters with identical
            // drawings share one place but need an entry each.
            for (const auto& [character, box] : glyphs.frames)
                table[name][character] = {box.x, box.y, box.width, box.height};
            blocks[entry.value().at("sheet").get<int>()].push_back({name, std::move(glyphs)});
        });
    }
    GlyphSheets result{.table = table.dump()};
    for (const auto& [number, ofSheet] : blocks) result.sheets[number] = sheetOf(ofSheet);
    return result;
}

}  // namespace baker

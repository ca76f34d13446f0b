/*
 * Loads six atlases on first use and answers each lookup from that one set, held by `rt::scoped`.
 * Widget frames are found by sheet and number, glyph frames by style name. A sheet that is null
 * gives null frames.
 */
#include "toolkit/factory/FACValue.h"

#include <array>

#include "app/EmbedClasses.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "runtime/display/TextureAtlas.h"

namespace toolkit {
namespace {

using app::EmbedClasses;

/// The widget sheets in the order of `Sheet`, then the glyph sheets. Each picture lies beside its list.
constexpr std::string_view kFrameLists[] = {EmbedClasses::UI_XML,       EmbedClasses::UI_XML2,
                                            EmbedClasses::UI_OTHER_XML, EmbedClasses::UI_FONT_SP1,
                                            EmbedClasses::UI_FONT_SP2,  EmbedClasses::UI_FONT_SP3};
// Index of UI_FONT_SP1. It must equal the number of `Sheet` values, so a new widget sheet moves
// it.
constexpr std::size_t kFirstGlyphSheet = 3;

std::string stemOf(std::size_t sheet) {
    // Cuts at the last dot; a name without one stays whole, because `npos` then serves as the
    // length.
    return std::string(kFrameLists[sheet].substr(0, kFrameLists[sheet].rfind('.')));
}

struct Atlases {
    Atlases() {
        for (std::size_t index = 0; index < sheets.size(); ++index) {
            sheets[index] = rt::TextureAtlas::fromShipped(stemOf(index));
        }
    }

    std::array<rt::Ptr<rt::TextureAtlas>, std::size(kFrameLists)> sheets;
};

rt::Ptr<rt::Texture> lookUp(std::size_t sheet, std::string_view name) {
    const auto& atlas = rt::scoped<Atlases>().sheets[sheet];
    return atlas ? atlas->getTexture(name) : nullptr;
}

// The enum value is the index into `kFrameLists` and the decimal number is the frame's name:
// {Sheet::Other, 12} looks up "12" in the third list.
rt::Ptr<rt::Texture> lookUp(Frame frame) {
    return lookUp(static_cast<std::size_t>(frame.sheet), std::to_string(frame.number));
}

}  // namespace

void FACValue::INIT() {
    rt::scoped<Atlases>();
}

rt::Ptr<rt::Texture> FACValue::getUITextureFrame(int number) {
    return lookUp({Sheet::All, number});
}

rt::Ptr<rt::Texture> FACValue::getUI2TextureFrame(int number) {
    return lookUp({Sheet::All2, number});
}

rt::Ptr<rt::Texture> FACValue::getOtherTextureFrame(int number) {
    return lookUp({Sheet::Other, number});
}

rt::Ptr<rt::Texture> FACValue::getFontTextureFrame(std::string_view style) {
    const std::string name = fmt::format("Font{}", style);
    // Style "A" is sought as "FontA", and the first sheet that has it wins.
    for (std::size_t sheet = kFirstGlyphSheet; sheet < std::size(kFrameLists); ++sheet) {
        if (auto texture = lookUp(sheet, name)) return texture;
    }
    return nullptr;
}

// Still returns null after reporting, so callers must cope with null.
rt::Ptr<rt::Texture> FACValue::require(Frame frame) {
    auto texture = lookUp(frame);
    if (!texture) {
        rt::reportMissing("picture",
                          fmt::format("{} {}", stemOf(static_cast<std::size_t>(frame.sheet)), frame.number));
    }
    return texture;
}

}  // namespace toolkit

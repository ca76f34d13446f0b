#pragma once

#include <cstdint>
#include <string_view>

namespace toolkit {

enum class Lettering {
    Glyphs,          ///< glyphs; a text that leaves them is a mistake unless its caller says otherwise
    GlyphsOrSystem,  ///< glyphs for numbers, the system font for names and notes
    System,
};

struct TextStyle {
    std::string_view name;
    Lettering lettering;
    // Of the system font, which for a bitmap style is the fallback.
    int size = 15;
    std::uint32_t color = 0x26666F;
};

inline constexpr TextStyle kTextStyles[] = {
    {"AntPoint", Lettering::Glyphs},
    {"Gray", Lettering::Glyphs},
    {"Orange", Lettering::Glyphs},
    {"PageNum", Lettering::Glyphs},
    {"Blue", Lettering::Glyphs, 22},
    {"GreenBtn", Lettering::Glyphs},
    {"GreenNum", Lettering::GlyphsOrSystem},
    {"HiSocre", Lettering::Glyphs},
    {"Red", Lettering::Glyphs},
    {"YwlRedBtn", Lettering::Glyphs},
    {"DiJiGuan", Lettering::Glyphs},
    {"SysWhite", Lettering::System, 28, 0xFFFFFF},
    {"SysRed", Lettering::System, 30, 0xFC3346},
    {"SysYellow", Lettering::System, 30, 0xA17335},
    {"SysGreen", Lettering::System, 30, 0x6AB800},
    {"SysSkyBlue", Lettering::System, 75, 0x66FFFF},
    {"SysBrown", Lettering::System, 28, 0xA27332},
};

/// Null for an unknown name.
constexpr const TextStyle* findTextStyle(std::string_view name) {
    for (const TextStyle& style : kTextStyles) {
        if (style.name == name) return &style;
    }
    return nullptr;
}

}  // namespace toolkit

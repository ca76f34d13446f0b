#pragma once

#include <string>
#include <string_view>

namespace foundation {

/// A named placeholder in braces, matched everywhere in a text and in any letter case.
struct Placeholder {
    std::string_view pattern;

    /// The text with every occurrence replaced by the value.
    std::string replace(std::string_view text, std::string_view value) const;
};

/// The named placeholders of the display texts.
struct RegExpManager {
    static constexpr Placeholder myNameRegExp{"{myName}"};
    static constexpr Placeholder levelRegExp{"{levelNum}"};
    static constexpr Placeholder myMaxLevelRegExp{"{myMaxLevel}"};
    static constexpr Placeholder scoreRegExp{"{score}"};
    static constexpr Placeholder starRegExp{"{starsNum}"};
    static constexpr Placeholder fNameRegExp{"{friendName}"};
    static constexpr Placeholder coinsNumRegExp{"{coinsNum}"};
    static constexpr Placeholder gemsNumRegExp{"{gemsNum}"};
    static constexpr Placeholder levelNumRegExp{"{levelNum}"};
    static constexpr Placeholder dayNumRegExp{"{dayNum}"};
    static constexpr Placeholder blockNameRegExp{"{blockName}"};
    static constexpr Placeholder powerNameRegExp{"{powerName}"};
    static constexpr Placeholder petNameRegExp{"{petName}"};
    static constexpr Placeholder mapNameRegExp{"{mapName}"};
    static constexpr Placeholder lvNameRegExp{"{lvNanme}"};
    static constexpr Placeholder tiShiGoodsExp{"{goodsNum}"};
    static constexpr Placeholder myName{"{myName}"};
    static constexpr Placeholder myLevel{"{myLevel}"};
    static constexpr Placeholder blockName{"{blockerName}"};
    static constexpr Placeholder myScore{"{myScore}"};
};

}  // namespace foundation

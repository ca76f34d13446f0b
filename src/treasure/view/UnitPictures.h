#pragma once

#include <bit>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "treasure/rules/Snapshot.h"
#include "treasure/view/UnitDisplay.h"

namespace rt {
class Sprite;
}

namespace treasure {

/// A colour's place in kColours.
constexpr int colourIndex(int colour) {
    return std::countr_zero(static_cast<unsigned>(colour));
}

/// Decides how each piece looks: its pictures and armatures, and the colour that it is shown in.
class UnitPictures {
public:
    UnitPictures();

    /// The permutation of the running level. Without one, the next level draws its own.
    static std::optional<ColourPermutation>& randomArray();
    /// False on a level with a tutorial step, whose texts speak of its colours.
    static bool needRandom();
    static bool isAnimationBlock(const Unit& unit);

    /// The code shown for a colour, or for an orb, chest or coloured line block of it; any other code as it
    /// is.
    int getConverColor(int code) const;
    /// Gives the piece its display unless it has one, and returns the node; null for a wall that shows
    /// nothing.
    rt::Ptr<rt::Node> createDisplayObject(Unit& unit);

    /// Picture names that override the image code's own, by (flag, picture variant).
    std::map<int, std::function<std::string(bool, int)>> PreGetImageByType;

protected:
    /// Settles the colours of a new level.
    void chooseColours();

private:
    int imageCodeOf(const Unit& unit) const;
    rt::Ptr<rt::Node> pictureOf(int imageCode, int direction) const;
    rt::Ptr<rt::Armature> animatedBlock(const Unit& unit) const;
    /// Puts glass, a chest or a box together with content that it has no picture for.
    void compose(rt::Sprite& holder, const Unit& layer);
    rt::Ptr<rt::Node> stillPiece(Unit& unit);

    bool permuted_ = false;
};

}  // namespace treasure

/*
 * Builds the display node of a piece once and keeps it in the piece's own UnitDisplay.
 * createDisplayObject tries an armature for plain blocks and orbs and falls back to a holder of
 * still pictures, which calls it again for a wrapped piece. pictureOf turns image codes into
 * texture names after getConverColor has exchanged colours by the level's permutation.
 * chooseColours settles that permutation, so it has to run before the first piece is built:
 * displays already made are not recoloured.
 */
#include "treasure/view/UnitPictures.h"

#include <fmt/core.h>

#include "app/MainValue.h"
#include "ftue/FtueManager.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Scope.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"
#include "treasure/view/GameLumoRes.h"

namespace treasure {
namespace {

/// The two wall pictures that stand a little left of their cell.
constexpr int kFirstShiftedWall = 204, kLastShiftedWall = 205;
constexpr double kWallShift = -2;
/// The size at which a box shows content that it has no picture for.
constexpr double kLabelScale = 0.62;

struct State {
    std::optional<ColourPermutation> permutation;
};

// Yields 0 to 4. With a random value in [0, 1) the product is cut to 0 to 98, so 4 comes up for 19
// of the 99 numbers and each of the others for 20.
int oneOfFive() {
    return static_cast<int>(rt::random() * 99) % 5;
}

/// Glass, chests and boxes are drawn together with their content.
bool showsItsContent(const Unit& unit) {
    return unit.RealType() == kGlassCode || unit.RealType() == kChestCode || unit.IsBox();
}

}  // namespace

UnitPictures::UnitPictures() {
    PreGetImageByType[PetType] = [](bool, int) { return fmt::format("{}_1", PetType); };
}

std::optional<ColourPermutation>& UnitPictures::randomArray() {
    return rt::scoped<State>().permutation;
}

bool UnitPictures::needRandom() {
    return !ftue::FtueManager::getInstance().haveFtueByLv(app::mainValue().SELECTED_LEVEL());
}

bool UnitPictures::isAnimationBlock(const Unit& unit) {
    return unit.RealType() == kOrbCode || (unit.IsBasic() && !IsComposeType(unit.RealType()));
}

void UnitPictures::chooseColours() {
    // Set before the early return, since a permutation that is already there must still be
    // switched on or off for the level at hand.
    permuted_ = needRandom();
    if (randomArray()) return;
    ColourPermutation shown = kColours;
    // Only swaps are made, so the array keeps the same colours and no two of them can end up
    // looking alike.
    for (int& colour : shown) std::swap(colour, shown[oneOfFive()]);
    randomArray() = shown;
}

// A layered code has its colour in the low byte: the layer is split off, the colour mapped by a
// second call and the layer put back. A plain colour is looked up by its bit, so 4 has index 2 and
// becomes the third entry of the permutation.
int UnitPictures::getConverColor(int code) const {
    const int layer = code >> 8;
    if (layer == BallType || layer == PetCageType || layer == HorizontalColorBlockType) {
        return layerCode(layer) + getConverColor(code & 255);
    }
    if (!IsNormalType(code) || !permuted_ || !randomArray()) return code;
    return (*randomArray())[colourIndex(code)];
}

int UnitPictures::imageCodeOf(const Unit& unit) const {
    if (showsItsContent(unit)) return unit.RealType() + getConverColor(unit.Type());
    const bool cageInCage =
        unit.RealType() == kCageCode && unit.getUnit() && unit.getUnit()->RealType() == kCageCode;
    return cageInCage ? layerCode(DoubleCage) : getConverColor(unit.RealType());
}

// Null both for a wall without a picture and for a code without a texture. stillPiece relies on
// the latter to notice that it must compose the piece from parts.
rt::Ptr<rt::Node> UnitPictures::pictureOf(int imageCode, int direction) const {
    if (IsNoShowWallType(imageCode)) return nullptr;
    const auto hook = PreGetImageByType.find(imageCode);
    const auto texture = GameLumoRes::Instance().getTexture(
        hook == PreGetImageByType.end() ? std::to_string(imageCode) : hook->second(true, direction));
    if (!texture) return nullptr;
    const auto image = rt::make<rt::Image>(texture);
    if (imageCode >= kFirstShiftedWall && imageCode <= kLastShiftedWall) image->setX(kWallShift);
    return image;
}

rt::Ptr<rt::Armature> UnitPictures::animatedBlock(const Unit& unit) const {
    const GameLumoRes& res = GameLumoRes::Instance();
    const int shown = getConverColor(unit.Type());
    // Null sends createDisplayObject on to the still pictures, so content that is no colour still
    // gets a display.
    if (!IsNormalType(shown)) return nullptr;
    const bool isOrb = unit.RealType() == kOrbCode;
    auto armature = isOrb ? res.getArmature(fmt::format("MagicCube{}", shown)) : res.getBasicBlock(shown);
    if (armature) armature->play("1", {.plays = isOrb ? rt::Playback::kLoop : 1});
    return armature;
}

void UnitPictures::compose(rt::Sprite& holder, const Unit& layer) {
    // Glass must hold a piece here, as its unit is used without a check. The content is added
    // before the glass, and a box's label after the box.
    if (layer.RealType() == kGlassCode) holder.addChild(createDisplayObject(*layer.getUnit()));
    holder.addChild(pictureOf(layer.RealType(), layer.Direction));
    if (const auto label = layer.IsBox() ? holder.addChild(pictureOf(layer.Type(), 0)) : nullptr) {
        label->setScale(kLabelScale);
        // (1 - 0.62) / 2 leaves 19% of the cell free on each side, which centres a cell-sized
        // label.
        label->setPosition(rt::Point{BlockWidth, BlockHeight} * ((1 - kLabelScale) / 2));
    }
}

rt::Ptr<rt::Node> UnitPictures::stillPiece(Unit& unit) {
    const auto holder = rt::make<rt::Sprite>();
    const int imageCode = imageCodeOf(unit);
    // Picks a variant from 1 to 5 before pictureOf and compose read it.
    if (IsHaveDirectionType(imageCode)) unit.Direction = oneOfFive() + 1;
    const auto picture = pictureOf(imageCode, unit.Direction);
    if (!showsItsContent(unit)) {
        if (unit.getUnit()) holder->addChild(createDisplayObject(*unit.getUnit()));
        holder->addChild(picture);
    } else if (picture && unit.Type() != 0) {
        holder->addChild(picture);
    } else {
        compose(*holder, unit);
    }
    if (unit.RealType() == PetType) {
        if (const auto sparkle = GameLumoRes::Instance().getArmature("EffectTreasure")) {
            sparkle->play("1", {.plays = rt::Playback::kLoop});
            holder->addChild(sparkle->display());
            unit.display->armature = sparkle;
        }
    }
    return holder;
}

rt::Ptr<rt::Node> UnitPictures::createDisplayObject(Unit& unit) {
    if (unit.display) return unit.display->displayObject;
    if (unit.RealType() == HideWallType || unit.RealType() == WallType) return nullptr;
    // The display is attached before it is filled, because stillPiece stores a treasure's sparkle
    // in it.
    UnitDisplay& display = *(unit.display = std::make_shared<UnitDisplay>());
    if (isAnimationBlock(unit)) display.armature = animatedBlock(unit);
    display.displayObject = display.armature ? display.armature->display() : stillPiece(unit);
    display.displayObject->setTouchable(false);
    return display.displayObject;
}

}  // namespace treasure

/*
 * Shows one level as an armature with its number, its stars and, on the newest open level, a halo.
 * resetData throws the old parts away and builds them anew from the player's progress, so a mark
 * can be reused for another level. The stars and the number hang in named slots of the armature.
 */
#include "meta/map/MapLevelMark.h"

#include "app/AssetsManager.h"
#include "data/DataManager.h"
#include "data/levels/MapData.h"
#include "meta/map/MapMarkStars.h"
#include "runtime/armature/Armature.h"
#include "toolkit/Ui.h"

namespace meta {
namespace {

namespace ui = toolkit::ui;
using app::AssetsManager;

constexpr double kScale = 0.9;
constexpr double kStarsDrop = 20;
// Movements 1 to 4 are the open looks, and 5 to 8 the closed ones in the same order.
constexpr int kLooks = 4;
/// Each mark is this many seconds behind the one before, so that the glint runs along the rows.
constexpr double kRippleSeconds = 0.2;

struct NumberStyle {
    std::string_view font;
    double scale;
    double maxWidth;
    double alpha = 1;
    double drop = 0;
};
constexpr NumberStyle kNewestNumber{"AntPoint", 0.95, 90};
constexpr NumberStyle kOpenNumber{"Gray", 1, 84};
/// Lower, to keep clear of the padlock that a closed mark carries over its number.
constexpr NumberStyle kClosedNumber{"AntPoint", 0.7, 80, 0.5, 16};

}  // namespace

void MapLevelMark::resetData(int level) {
    GC();
    level_ = level;
    isActive_ = data::MapData::getMarkActiveByLevel(level);
    setTouchable(isActive_);
    // Made before the armature, so that stars() is not null after a fill even if the artwork is
    // missing.
    starsContainer_ = rt::make<MapMarkStars>();
    starsContainer_->setY(kStarsDrop);
    starsContainer_->setStars(level, true);

    levelMarkArmature_ = AssetsManager::getInstance().creatArmature("LevelMark");
    if (!levelMarkArmature_) return;
    addChild(ui::scaled(levelMarkArmature_->display(), kScale));
    const bool newest = isActive_ && level == data::user().getMaxLevel();
    levelMarkArmature_->attach("stars", starsContainer_);
    levelMarkArmature_->attach("levelNum", makeNumber(newest));
    if (newest) addHalo();

    const int region = data::MapData::getMapIdByLevel(level);
    // The looks repeat every four regions. Region 6 gives (6 - 1) % 4 + 1 = 2 when open, and 2 + 4
    // = 6 when closed.
    const int movement = (region - 1) % kLooks + 1 + (isActive_ ? 0 : kLooks);
    levelMarkArmature_->play(std::to_string(movement), {.fadeIn = 0, .plays = rt::Playback::kLoop});
    // The last level of a region starts at 0 s, and the one two places before it at 0.4 s. The
    // difference is never negative within a region.
    levelMarkArmature_->seek((region * data::MapData::kLevelsPerRegion - level) * kRippleSeconds);
}

rt::Ptr<rt::Node> MapLevelMark::makeNumber(bool newest) const {
    const NumberStyle& style = newest ? kNewestNumber : isActive_ ? kOpenNumber : kClosedNumber;
    auto number = ui::fitted(ui::scaled(ui::number(style.font, level_), style.scale), style.maxWidth);
    ui::centerAt(number, 0, style.drop);
    // The number can be null here, so the alpha is set behind a check.
    if (number) number->setAlpha(style.alpha);
    return number;
}

void MapLevelMark::addHalo() {
    halo_ = AssetsManager::getInstance().creatArmature("MarkHalo");
    if (!halo_) return;
    halo_->play("1");
    levelMarkArmature_->attach("halo", ui::untouchable(halo_->display()));
}

// Releases the artwork but keeps level_ and isActive_. Each pointer is null afterwards, so a
// second call, or the one that opens the first resetData, finds nothing left to clear.
void MapLevelMark::GC() {
    if (starsContainer_) starsContainer_->GC();
    ui::release(starsContainer_);
    AssetsManager::getInstance().clearArmature(std::exchange(halo_, nullptr));
    AssetsManager::getInstance().clearArmature(std::exchange(levelMarkArmature_, nullptr));
}

}  // namespace meta

/*
 * Shows a level's stars with one of three armatures, chosen by the count, or nothing for a count
 * of 0. starNum_ remembers the count, so a repeated call can keep the artwork.
 */
#include "meta/map/MapMarkStars.h"

#include <algorithm>

#include "app/AssetsManager.h"
#include "data/DataManager.h"
#include "data/levels/LevelDataManager.h"
#include "data/levels/MapData.h"
#include "runtime/armature/Armature.h"

namespace meta {
namespace {

constexpr std::string_view kArmatures[] = {"OneStar", "TwoStar", "ThreeStar"};
constexpr double kScale = 0.8;

int starsToShow(int level) {
    if (!data::MapData::getMarkActiveByLevel(level)) return 0;
    // A level below the highest one gets at least 1 star, so a record of 0 there shows as 1. The
    // upper bound of 3 keeps the index into kArmatures in range.
    const int least = level < data::user().getMaxLevel() ? 1 : 0;  // passed, even if there is no record
    return std::clamp<int>(data::LevelDataManager::getInstence().getStarsByLevel(level), least,
                           std::size(kArmatures));
}

}  // namespace

void MapMarkStars::setStars(int level, bool firstFill) {
    const int stars = starsToShow(level);
    if (stars == starNum_ && !firstFill) return;
    // GC sets starNum_ to -1, so the new count must be stored after it.
    GC();
    starNum_ = stars;
    if (stars > 0) starArmature_ = app::AssetsManager::getInstance().creatArmature(kArmatures[stars - 1]);
    if (!starArmature_) return;
    addChild(starArmature_->display())->setScale(kScale);
    starArmature_->play("2", {.fadeIn = 0, .duration = 0, .plays = 1});
}

void MapMarkStars::GC() {
    app::AssetsManager::getInstance().clearArmature(std::exchange(starArmature_, nullptr));
    starNum_ = -1;
}

}  // namespace meta

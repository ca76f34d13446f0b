/*
 * Builds one reusable page of the map and refills it for whichever page number it is given. The
 * constructor makes both faces, the grid of marks and the announcement, with the lock on top;
 * setPageNum then shows one face and works out the lock. Page numbers start at 1, and a page past
 * MapUI::totalPage() shows the announcement.
 */
#include "meta/map/LevelPage.h"

#include "app/AssetsManager.h"
#include "app/MainValue.h"
#include "data/DataManager.h"
#include "data/levels/LevelDataManager.h"
#include "meta/map/MapLevelMark.h"
#include "meta/map/MapUI.h"
#include "runtime/armature/Armature.h"
#include "runtime/display/BatchedLayer.h"
#include "toolkit/Ui.h"

namespace meta {
namespace {

namespace ui = toolkit::ui;

constexpr int kColumns = 4;
constexpr int kRows = MapUI::countperPage / kColumns;
constexpr double kMarkGap = 15;
constexpr rt::Point kPitch{MapLevelMark::kSize.x + kMarkGap, MapLevelMark::kSize.y + kMarkGap};
constexpr double kGridRise = 40;

constexpr double kAnnouncementTop = 267;
constexpr double kSecondLineGap = 30;
constexpr double kSecondLineScale = 0.6;

}  // namespace

LevelPage::LevelPage() {
    const rt::Rect area{0, 0, app::mainValue().visibleWidth(), app::mainValue().visibleHeight()};
    // The lock's chains run off the page, and must not reach into the next one.
    setClipRect(area);
    buildGrid(area.center() - rt::Point{0, kGridRise}, area.width);
    buildAnnouncement(area.center().x);
    lockArma_ = app::AssetsManager::getInstance().creatArmature("MapLock");
    if (lockArma_) ui::put(this, lockArma_->display(), area.center().x, area.center().y)->setVisible(false);
}

// Offsets run evenly about the container's origin. The column pitch is 124 + 15 = 139, so the four
// columns stand at x = -208.5, -69.5, 69.5 and 208.5.
void LevelPage::buildGrid(rt::Point middle, double pageWidth) {
    cellContainer_ = ui::put(this, rt::make<rt::Sprite>(), middle.x, middle.y);
    const auto grid = cellContainer_->add<rt::BatchedLayer>();
    for (int row = 0; row < kRows; ++row) {
        const double y = (row - (kRows - 1) / 2.0) * kPitch.y;
        if (const auto liana = app::AssetsManager::getInstance().creatArmature("MapLiana")) {
            // Index 0 puts the liana behind the batched layer, which was added before it, so the
            // marks stay in front.
            const auto display = cellContainer_->addChildAt(liana->display(), 0);
            display->setY(y);
            display->setWidth(pageWidth);
            // Every second row is mirrored top to bottom, so that neighbouring rows differ.
            if (row % 2 == 1) display->setScaleY(-1);
            lianas_.push_back(liana);
        }
        for (int column = 0; column < kColumns; ++column) {
            const double x = (column - (kColumns - 1) / 2.0) * kPitch.x;
            marks_.push_back(ui::put(grid, rt::make<MapLevelMark>(), x, y));
        }
    }
}

void LevelPage::buildAnnouncement(double middleX) {
    // Centred on the page, as the pager under it is.
    newLvfontSpr_ = ui::put(this, rt::make<rt::Sprite>(), middleX, kAnnouncementTop);
    const auto first = ui::putCenteredX(newLvfontSpr_, ui::text("PageNum", "敬请期待"), 0, 0);
    ui::putCenteredX(newLvfontSpr_, ui::scaled(ui::text("PageNum", "更多管卡即将开启!"), kSecondLineScale), 0,
                     ui::heightOf(first) + kSecondLineGap);
    newLvfontSpr_->setVisible(false);
}

void LevelPage::setPageNum(int page) {
    page_ = page;
    const bool holdsLevels = page <= MapUI::totalPage();
    cellContainer_->setVisible(holdsLevels);
    newLvfontSpr_->setVisible(!holdsLevels);
    if (holdsLevels) {
        int level = (page - 1) * MapUI::countperPage;
        // The increment comes before the use, so page 1 begins at level 1 and page 2 at
        // countperPage + 1.
        for (const auto& mark : marks_) mark->resetData(++level);
    }
    setLockImgVis();
}

// Regions already reached and the announcement page have no lock. If the player is in region 2,
// page 3 is gold once the highest finished level is 2 * countperPage and grey before that, while
// page 4 is grey either way.
LevelPage::Lock LevelPage::lockOf(int page) {
    const int region = data::user().getMapIdByLv();
    if (page <= region || page > MapUI::totalPage()) return Lock::None;
    const bool regionFinished =
        data::LevelDataManager::getInstence().getMaxFinishLevel() == region * MapUI::countperPage;
    return page == region + 1 && regionFinished ? Lock::Gold : Lock::Grey;
}

void LevelPage::setLockImgVis() {
    // Stored before the check for artwork, so hasLock and getIsGoldLock answer correctly even when
    // the armature could not be made.
    lock_ = lockOf(page_);
    if (!lockArma_) return;
    lockArma_->display()->setVisible(hasLock());
    lockArma_->play(getIsGoldLock() ? "1" : "2", {.fadeIn = 0});
    // Stopped straight after play, so the movement just selects the look of the lock and does not
    // run.
    lockArma_->stop();
}

}  // namespace meta

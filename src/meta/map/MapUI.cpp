#include "meta/map/MapUI.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/MainValue.h"
#include "app/load/Pictures.h"
#include "app/sound/SoundManager.h"
#include "app/swipe/ScreenMoveCenter.h"
#include "app/ui/PanelOpeners.h"
#include "data/DataManager.h"
#include "data/save/Storage.h"
#include "meta/gate/UnlockBlockPanel.h"
#include "meta/map/LevelPage.h"
#include "meta/map/MapLevelMark.h"
#include "runtime/core/Scope.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/TiShiUI.h"

namespace meta {
namespace {

using namespace toolkit;
using app::mainValue;
using app::ScreenMoveCenter;

// No swipe begins on the top bar, or on the pager bar and the buttons under it.
constexpr double kTopBand = 90;
constexpr double kBottomBand = 200;

constexpr double kPagerScale = 0.8;
/// High enough to leave room between the page text and the bottom row's buttons.
constexpr double kPagerBelowMiddle = 340;
/// Small enough to leave that room too.
constexpr double kPageTextScale = 0.6;
constexpr double kPageTextGap = 35;
/// An arrow that leads nowhere is dimmed.
constexpr double kIdleArrowAlpha = 0.45;

struct State {
    int curPage = 0;
    bool needToNextPage = false;
};

State& state() {
    return rt::scoped<State>();
}

}  // namespace

MapUI& MapUI::getInstance() {
    return rt::scoped<MapUI>();
}

MapUI::MapUI() {
    const double width = mainValue().visibleWidth();
    const double height = mainValue().visibleHeight();
    const auto backdrop = app::makePicture(app::BgLoading);
    backdrop->setScale(
        std::max({1.0, width / app::MainValue::Game_MAX_Width, height / app::MainValue::Game_MAX_HEIGHT}));
    ui::putCentered(this, backdrop, width / 2, height / 2);

    pageSpr_ = add<rt::Sprite>();
    pageSpr_->setClipRect(rt::Rect{0, 0, width, height});

    bottomSpr_ = ui::put(this, ui::scaled(rt::make<rt::Sprite>(), kPagerScale), width / 2,
                         height / 2 + kPagerBelowMiddle);
    leftArrow_ = bottomSpr_->addChild(ui::icon(ICON_PAGE_LEFT));
    rightArrow_ = bottomSpr_->addChild(ui::icon(ICON_PAGE_RIGHT));
    addEventListener(rt::TouchEvent::TOUCH, this, &MapUI::onTouch);
}

int MapUI::curPage() {
    return state().curPage;
}

void MapUI::setCurPage(int page) {
    state().curPage = page;
}

bool MapUI::needToNextPage() {
    return state().needToNextPage;
}

void MapUI::setNeedToNextPage(bool need) {
    state().needToNextPage = need;
}

int MapUI::totalPage() {
    return data::MapData::getMapIdByLevel(mainValue().GAME_OPENMAXLEVEL);
}

void MapUI::setData() {
    if (!p1_) {
        p1_ = pageSpr_->add<LevelPage>();
        p2_ = pageSpr_->add<LevelPage>();
    }
    addMainUIMove();
}

void MapUI::addMainUIMove() {
    if (!p1_) return;
    const int lastPage = totalPage() + 1;
    int page = data::Storage::getLastMapPage();
    if (page == 0) page = data::user().getMapIdByLv();
    // The stored page may date from a run in which more levels were open.
    page = std::clamp(page, 1, lastPage);
    if (std::exchange(state().needToNextPage, false)) page = std::min(page + 1, lastPage);

    const app::MainValue& value = mainValue();
    const app::TouchRect band{.maxX = static_cast<double>(value.Real_Screen_Width),
                              .minY = kTopBand * value.Game_Scale,
                              .maxY = value.Real_Screen_Height - kBottomBand * value.Game_Scale};
    ScreenMoveCenter::addMove(p1_, p2_, value.visibleWidth(), page, lastPage,
                              rt::guard(this, [this] { restPageInfo(); }), band);
    restPageInfo();
}

void MapUI::restPageInfo() {
    const int page = ScreenMoveCenter::currentPage()->getPageNum();
    const int lastPage = totalPage() + 1;
    setCurPage(page);
    // The page shares its slot with an interrupted level, which keeps it until it is resumed and decided: a
    // run that ends on the title, with the map built behind it, must find the level still there.
    if (std::holds_alternative<int>(data::Storage::getLastGameInfo())) data::Storage::saveLastGameInfo(page);

    ui::release(pageinfo_);
    pageinfo_ = ui::putCentered(
        bottomSpr_, ui::scaled(ui::text("PageNum", fmt::format("{}/{}", page, lastPage)), kPageTextScale));
    const double arrowX = (ui::widthOf(pageinfo_) + ui::widthOf(leftArrow_)) / 2 + kPageTextGap;
    ui::centerAt(leftArrow_, -arrowX, 0);
    ui::centerAt(rightArrow_, arrowX, 0);
    leftArrow_->setAlpha(page > 1 ? 1 : kIdleArrowAlpha);
    rightArrow_->setAlpha(page < lastPage ? 1 : kIdleArrowAlpha);
}

void MapUI::onTouch(rt::TouchEvent& event) {
    if (!event.endedOn(this) || ScreenMoveCenter::isMovePage()) return;
    if (event.endedOn(leftArrow_)) {
        ScreenMoveCenter::backPage();
    } else if (event.endedOn(rightArrow_)) {
        ScreenMoveCenter::nextPage();
    } else if (const auto* mark = event.endedOnA<MapLevelMark>()) {
        onClickCell(mark->getLevel());
    } else {
        onClickPage();
    }
}

void MapUI::onClickCell(int level) {
    mainValue().setSELECTED_LEVEL(level);
    app::SoundManager::getInstance().playSoundEffect(app::SoundManager::LB_Click);
    if (data::user().getLife() < 1) {
        mainValue().mxPanelManager->addLifePanel(true);
    } else {
        mainValue().mxPanelManager->addStartPanel();
    }
}

void MapUI::onClickPage() {
    // While a panel is up the swiper may be turning that panel's pages.
    const auto* view = dynamic_cast<const LevelPage*>(ScreenMoveCenter::currentPage());
    if (!view || !view->hasLock()) return;
    if (view->getIsGoldLock()) {
        UnlockBlockPanel::open();
    } else {
        app::queueWithData(TiShiUI::getInstance(), TiShiUI::GRAY_BLOCK_UI);
    }
}

}  // namespace meta

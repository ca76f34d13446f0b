/*
 * Fills one sprite, hud_, with the counters, the star total and the bottom row of buttons, while
 * the settings menu hangs on the bar itself, so entering or leaving a level only switches hud_.
 * The badge counts and the first-purchase flag live in a scoped State, which the static accessors
 * can reach without building a bar. Showing or hiding a button is followed by a fresh layout of
 * the row. One listener takes the touches and queues the panel that belongs to the part touched.
 */
#include "meta/topbar/TopBar.h"

#include "app/AssetsManager.h"
#include "app/Language.h"
#include "app/MainValue.h"
#include "app/sound/SoundManager.h"
#include "app/ui/PanelOpeners.h"
#include "data/levels/LevelDataManager.h"
#include "data/save/Storage.h"
#include "meta/gift/GiftPanel.h"
#include "meta/lottery/DishPanel.h"
#include "meta/topbar/CashBar.h"
#include "meta/topbar/EntryButton.h"
#include "meta/topbar/LifeBar.h"
#include "meta/topbar/SettingMenu.h"
#include "runtime/armature/Armature.h"
#include "shop/bag/BagPackPanel.h"
#include "shop/gems/FirstPayPanel.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/TiShiUI.h"

namespace meta {
namespace {

using namespace toolkit;
using app::mainValue;
using data::LevelDataManager;

constexpr rt::Point kLivesAt{14, 15};
/// Leaves a gap between the lives' plus button and the gem.
constexpr rt::Point kGemsAt{250, 15};
// The star and its digits are both centred on this height, whatever the size of either.
constexpr double kStarsMiddleY = 40;
/// As far in from the right edge as the lives counter is from the left one.
constexpr double kStarsMargin = 14;
constexpr double kStarCountScale = 0.5;
constexpr double kStarScale = 0.9;

constexpr double kBottomRowX = 20;
/// Packs the shown buttons left to right, one gap apart, so that a hidden one leaves no hole in the row.
constexpr double kBottomRowGap = 4;
/// One baseline for the whole row, whose buttons are all of one height.
constexpr double kBottomRowMargin = 2;

/// The menu's origin, from the bottom right corner on the map and from the top right one in a level.
constexpr rt::Point kMenuOnMap{-72, -66};
constexpr rt::Point kMenuInLevel{-105, 0};

constexpr int kFirstPurchasePack = 11;
constexpr int kSecondPurchasePack = 12;

// Outlives no scope of its own: rt::scoped holds it, as it holds the bar. firstPayBought is false
// until the bar's constructor loads it from storage.
struct State {
    int bagCount = 0;
    int giftCount = 0;
    bool firstPayBought = false;
};

State& state() {
    return rt::scoped<State>();
}

}  // namespace

TopBar& TopBar::getInstanse() {
    return rt::scoped<TopBar>();
}

TopBar::TopBar() {
    hud_ = add<rt::Sprite>();
    cashBar_ = ui::put(hud_, rt::make<CashBar>(), kGemsAt.x, kGemsAt.y);
    lifeBar_ = ui::put(hud_, rt::make<LifeBar>(), kLivesAt.x, kLivesAt.y);
    addChild(rt::share(&SettingMenu::getInstance()));
    resetSettingMenu();

    // The star has to exist before updateStar() runs, which places it beside the digits. If the
    // armature can't be made, starPicture_ stays null and the digits stand alone.
    star_ = app::AssetsManager::getInstance().creatArmature("OneStar");
    if (star_) {
        starPicture_ = hud_->addChild(ui::scaled(star_->display(), kStarScale));
        starPicture_->centerPivot();
    }
    updateStar();

    bagButton_ = hud_->add<EntryButton>(BTN_BAG);
    giftButton_ = hud_->add<EntryButton>(BTN_BOX);
    dishButton_ = hud_->add<EntryButton>(BTN_CHOUJIANG);
    if (DishPanel::isFree()) addBottomBtnIcon(DISH_TYPE);
    // Set directly, without a layout, because enableGiftBtn() at the end of the constructor lays
    // out the row once all four buttons have been decided.
    dishButton_->setVisible(LevelDataManager::getInstence().getMaxFinishLevel() >=
                            app::Language::getNumber("Lottery"));
    addFirstPurchaseOffer();
    addEventListener(rt::TouchEvent::TOUCH, this, &TopBar::onTouch);
    enableGiftBtn(GiftPanel::getInstance().needShowGiftBtn());
}

int TopBar::BAG_NUM() {
    return state().bagCount;
}

void TopBar::setBAG_NUM(int count) {
    state().bagCount = count;
}

int TopBar::GIFT_NUM() {
    return state().giftCount;
}

void TopBar::setGIFT_NUM(int count) {
    state().giftCount = count;
}

bool TopBar::hasBuyFirPay() {
    return state().firstPayBought;
}

// With neither pack bought the button offers pack 11, and with only the first bought it offers
// pack 12. With both bought there is no button: firstPayButton_ stays null, which the layout and
// the touch handler allow for.
void TopBar::addFirstPurchaseOffer() {
    state().firstPayBought = data::Storage::loadFirstPay();
    if (hasBuyFirPay() && data::Storage::loadCWPay()) return;
    shop::FirstPayPanel::setPayCodeId(hasBuyFirPay() ? kSecondPurchasePack : kFirstPurchasePack);
    firstPayButton_ = hud_->add<EntryButton>(BTN_FIR_PAY);
}

// The offer stands last in the row, so taking it away leaves no hole and needs no new layout.
void TopBar::removeFirPayBtn() {
    state().firstPayBought = true;
    ui::release(firstPayButton_);
}

void TopBar::update() {
    cashBar_->update();
}

// The digits are made anew because their width changes with the total, and their right edge must
// stay put. On a view 480 wide, digits 30 wide start at 480 - 14 - 30 = 436, and the star's middle
// lies half its own width left of that.
void TopBar::updateStar() {
    ui::release(starCount_);
    starCount_ =
        ui::scaled(ui::number("PageNum", LevelDataManager::getInstence().getAllStars()), kStarCountScale);
    const double left = mainValue().visibleWidth() - kStarsMargin - ui::widthOf(starCount_);
    ui::put(hud_, starCount_, left, kStarsMiddleY - ui::heightOf(starCount_) / 2);
    // The star's points reach the edges of its picture, so it stands beside the digits, clear of them.
    if (starPicture_) starPicture_->setPosition(left - starPicture_->width() / 2, kStarsMiddleY);
}

void TopBar::onGotoGame() {
    hud_->setVisible(false);
}

void TopBar::onExitGame() {
    hud_->setVisible(true);
    // The gift check runs before needShowGiftBtn() is asked, so that the answer can reflect it.
    GiftPanel::getInstance().checkHasGetBag();
    enableGiftBtn(GiftPanel::getInstance().needShowGiftBtn());
}

// Adds the offset to the corner that the form uses. On a view of 480 by 800 the map's menu goes to
// (408, 734) and the level's to (375, 0).
void TopBar::resetSettingMenu(std::string_view form) {
    const bool inLevel = form != "outGame";
    const rt::Point corner{mainValue().visibleWidth(), inLevel ? 0 : mainValue().visibleHeight()};
    SettingMenu::getInstance().reset(inLevel);
    SettingMenu::getInstance().setPosition(corner + (inLevel ? kMenuInLevel : kMenuOnMap));
}

// Any type other than BAG_TYPE and GIFT_TYPE gives the dish button. The bar keeps ownership of the
// result.
EntryButton* TopBar::buttonOf(int type) const {
    return (type == BAG_TYPE ? bagButton_ : type == GIFT_TYPE ? giftButton_ : dishButton_).get();
}

// The count goes up before it is shown, and taking the badge down doesn't reset it: after two
// gifts and a removed badge, the next gift shows 3 unless setGIFT_NUM() came between.
void TopBar::addBottomBtnIcon(int type) {
    buttonOf(type)->showBadge(type == BAG_TYPE    ? ++state().bagCount
                              : type == GIFT_TYPE ? ++state().giftCount
                                                  : 1);
}

void TopBar::removeBottomBtnIcon(int type) {
    buttonOf(type)->removeBadge();
}

void TopBar::enableGiftBtn(bool show) {
    giftButton_->setVisible(show);
    layOutBottomRow();
}

void TopBar::setDishBtnVisible(bool visible) {
    dishButton_->setVisible(visible);
    layOutBottomRow();
}

// Hidden and absent buttons take no space. With buttons 80 wide, the first stands at 20 and the
// next shown one at 20 + 80 + 4 = 104.
void TopBar::layOutBottomRow() {
    double x = kBottomRowX;
    for (const auto& button : {bagButton_, giftButton_, dishButton_, firstPayButton_}) {
        if (!button || !button->visible()) continue;
        button->setPosition(x, mainValue().visibleHeight() - kBottomRowMargin - button->size().y);
        x += button->size().x + kBottomRowGap;
    }
}

void TopBar::onWorldTimerRunHandler(double seconds) {
    lifeBar_->onWorldTimerRunHandler(seconds);
}

void TopBar::onTouch(rt::TouchEvent& event) {
    if (!event.endedOn(this)) return;
    // Clicks for any touch that ends on the bar, even where no panel opens.
    app::SoundManager::getInstance().playSoundEffect(app::SoundManager::LB_Click);
    const auto tapped = [&](const rt::Ptr<rt::Node>& part) { return part && event.endedOn(part); };
    if (tapped(bagButton_)) {
        bagButton_->removeBadge();
        app::queueWithData(shop::BagPackPanel::getInstance());
    } else if (tapped(dishButton_)) {
        dishButton_->removeBadge();
        app::queueWithData(DishPanel::getInstance());
    } else if (tapped(giftButton_)) {
        giftButton_->removeBadge();
        app::queueWithData(GiftPanel::getInstance());
    } else if (tapped(starPicture_)) {
        app::queueWithData(TiShiUI::getInstance(), TiShiUI::TOPSTAR_UI);
    } else if (tapped(firstPayButton_)) {
        app::queueWithData(shop::FirstPayPanel::getInstanse());
    }
}

}  // namespace meta

/*
 * Checks how gift packs are offered after levels, shown in a paged window, bought with gems and
 * renewed on a new day. The fixture starts on the map with 100 gems. finishLevel() brings the
 * offers without playing, openWindow() shows them, and rows() reads the page in view. A purchase
 * is made a moment after the tap, so buyRow() waits for it, while some tests tap directly to act
 * within that gap. Offers, bag and gems live in shared game data, which the tests read back after
 * each step.
 */
#include <gmock/gmock.h>

#include "app/MainValue.h"
#include "app/swipe/ScreenMoveCenter.h"
#include "data/DataManager.h"
#include "data/save/Storage.h"
#include "meta/gift/GiftCell.h"
#include "meta/gift/GiftOffers.h"
#include "meta/gift/GiftPage.h"
#include "meta/gift/GiftPanel.h"
#include "meta/topbar/TopBar.h"
#include "shop/gems/BuyGemsPanel.h"
#include "support/GameHarness.h"
#include "toolkit/panel/Fwin.h"
#include "toolkit/panel/TiShiUI.h"

namespace meta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using toolkit::TiShiUI;

constexpr double kDay = 24 * 60 * 60;
constexpr double kPurchaseSeconds = 0.4;
constexpr std::string_view kGiftButton = "button 39";
constexpr std::string_view kLeftArrow = "icon 29";
constexpr std::string_view kRightArrow = "icon 30";
/// The levels that bring the fourth and the seventh pack.
constexpr int kFourPacks = 25;
constexpr int kSevenPacks = 55;

class GiftPacksTest : public testing::Test {
protected:
    GiftPacksTest() { game.toMap(); }

    // Stands in for playing: the top bar takes the finished level from the selected level, so that
    // has to be set before onExitGame().
    static void finishLevel(int level) {
        app::mainValue().setSELECTED_LEVEL(level);
        TopBar::getInstanse().onExitGame();
    }

    static std::vector<int> offered() {
        std::vector<int> ids;
        for (const data::GiftOffer& offer : GiftOffers::unbought()) ids.push_back(offer.id);
        return ids;
    }

    void openWindow() {
        game.tap(game.find(kGiftButton));
        game.waitForPanel<GiftPanel>();
    }

    std::vector<GiftCell*> rows() const {
        auto all = game.findAll<GiftCell>();
        // Rows of the other pages exist too; those in view have a parent at x 0. During a turn
        // this does not hold, so read the rows after the page has come to rest.
        std::erase_if(all, [](const GiftCell* row) { return row->parent()->x() != 0; });
        return all;
    }

    std::vector<int> shown() const {
        std::vector<int> ids;
        for (const GiftCell* row : rows()) ids.push_back(row->getId());
        return ids;
    }

    // Limited to the window, because the map behind it has arrows of the same names.
    rt::Node* inWindow(std::string_view name) const { return game.find(name, &GiftPanel::getInstance()); }
    rt::Node* closeButton() const {
        return game.find<toolkit::Fwin>(&GiftPanel::getInstance())->getCloseBtn().get();
    }
    bool giftButtonHasBadge() const { return game.find("icon 32", game.find(kGiftButton)->parent()); }

    void swipeLeft() {
        game.drag({400, 400}, {250, 400});
        game.advance(0.5);
    }

    void buyRow(int index) {
        game.tap(rows().at(index));
        game.advance(kPurchaseSeconds);
    }

    // The 14 lives are more than the 10 that a new day sets, so the test of the new day can see
    // them change.
    support::GameHarness game{{.maxLevel = 18, .gems = 100, .lives = 14}};
};

TEST_F(GiftPacksTest, APlayedLevelOffersItsPacksOnceAndTheTipTakesTheBadgeDown) {
    finishLevel(4);
    EXPECT_FALSE(game.find(kGiftButton) || TiShiUI::NEED_SHOWLIBAO());
    finishLevel(5);
    EXPECT_THAT(offered(), ElementsAre(1));
    finishLevel(8);
    // The same level again must not offer pack 2 a second time, so the count below is 2 and not 3.
    finishLevel(8);
    EXPECT_EQ(TopBar::GIFT_NUM(), 2);
    EXPECT_TRUE(giftButtonHasBadge() && TiShiUI::NEED_SHOWLIBAO());

    TiShiUI::getInstance().setData(TiShiUI::LIBAO_UI);
    TiShiUI::getInstance().addToShowList();
    game.settle();
    game.tapButton("确 定");
    game.waitForPanel<GiftPanel>();
    EXPECT_THAT(shown(), ElementsAre(1, 2));
    EXPECT_FALSE(giftButtonHasBadge());
    EXPECT_EQ(TopBar::GIFT_NUM(), 0);
}

TEST_F(GiftPacksTest, ANewDaySetsTheLivesAndRenewsTheOffersAlsoForTheNextRun) {
    finishLevel(18);
    EXPECT_EQ(GiftOffers::buy(1), GiftOffers::Purchase::Made);
    EXPECT_EQ(data::user().getLife(), 14);

    game.shiftWallClock(kDay);
    game.restartToMap();
    EXPECT_EQ(data::user().getLife(), 10);
    // Pack 1 was bought the day before and is on offer again.
    EXPECT_THAT(offered(), ElementsAre(1, 2));

    game.kill();
    game.start();
    game.toMap();
    // The new date was stored by the run before, so this start must not count as another new day,
    // and the renewed offers have to come from the save.
    EXPECT_FALSE(GiftPanel::isSecondDay());
    openWindow();
    EXPECT_THAT(shown(), ElementsAre(1, 2));

    // The first copy is still unopened.
    buyRow(0);
    EXPECT_TRUE(data::user().getBagPack().containsKey(1));
    EXPECT_EQ(data::user().getUserItemCount(15), 1);
    EXPECT_EQ(data::user().getUserItemCount(139), 1);
}

// The fields are compared one by one and not as a whole date. 5 April lies after today, yet it
// counts as a new day because 10 is greater than 5; 11 March has no field below today's.
TEST_F(GiftPacksTest, AnyGreaterFieldOfTheDateMakesANewDay) {
    // Today is 2026-03-10.
    const std::pair<std::optional<data::Date>, bool> cases[] = {
        {std::nullopt, false},   {{{2026, 3, 10}}, false}, {{{2026, 3, 11}}, false}, {{{2026, 3, 9}}, true},
        {{{2026, 2, 28}}, true}, {{{2025, 12, 31}}, true}, {{{2026, 4, 5}}, true},
    };
    for (const auto& [stored, isNew] : cases) {
        data::Storage::loadData().localData.systemDate = stored;
        EXPECT_EQ(GiftPanel::isSecondDay(), isNew) << testing::PrintToString(stored);
    }
}

TEST_F(GiftPacksTest, PagesTurnAndAreRebuiltAfterAPurchase) {
    finishLevel(kSevenPacks);
    openWindow();
    // Seven packs fill pages of 3, 3 and 1.
    EXPECT_THAT(shown(), ElementsAre(1, 2, 3));
    EXPECT_FALSE(inWindow(kLeftArrow));
    swipeLeft();
    game.tap(inWindow(kRightArrow));
    game.advance(0.5);
    EXPECT_THAT(shown(), ElementsAre(7));
    EXPECT_FALSE(inWindow(kRightArrow));
    EXPECT_EQ(data::user().getCurrentCash(), 100) << "a swipe buys nothing";

    buyRow(0);
    // Buying pack 7 empties the third page; the pages are built again and the first one is shown.
    EXPECT_THAT(shown(), ElementsAre(1, 2, 3));
    swipeLeft();
    EXPECT_THAT(shown(), ElementsAre(4, 5, 6));
    // Each purchase goes back to the first page, so row 0 is pack 4, then 1, then 2. That leaves
    // 3, 5 and 6 on a single page, which needs no arrows.
    for (int bought = 0; bought < 3; ++bought) buyRow(0);
    EXPECT_THAT(shown(), ElementsAre(3, 5, 6));
    EXPECT_FALSE(inWindow(kLeftArrow) || inWindow(kRightArrow) || inWindow("icon 33"));
    EXPECT_EQ(TopBar::BAG_NUM(), 4);
}

TEST_F(GiftPacksTest, TheLastOfferForTheLastGemsClosesTheWindowAndHidesItsButton) {
    finishLevel(5);
    // Exactly the price of pack 1, so the purchase leaves 0 gems.
    data::user().setCurrentCash(4);
    openWindow();
    buyRow(0);
    game.waitForNoPanel();
    EXPECT_FALSE(game.find(kGiftButton));

    game.restartToMap();
    EXPECT_FALSE(game.find(kGiftButton));
    EXPECT_EQ(data::user().getCurrentCash(), 0);
    EXPECT_THAT(data::user().getBagPack().keys(), ElementsAre(1));
}

TEST_F(GiftPacksTest, OnlyThePackThatWasTappedFirstIsBought) {
    finishLevel(kSevenPacks);
    openWindow();
    // Three taps before the first purchase is made: pack 2 twice, then pack 1. The first tap
    // counts, and its pack must be remembered from the tap, not read from the row later.
    for (const int row : {1, 1, 0}) game.tap(rows().at(row));
    // The swiper recycles a view like this, and so refills the tapped row before the purchase is made.
    rows().at(1)->closest<GiftPage>()->setPageNum(3);
    game.advance(1);
    EXPECT_THAT(data::user().getBagPack().keys(), ElementsAre(2));
    EXPECT_EQ(data::user().getCurrentCash(), 100 - 9);
}

TEST_F(GiftPacksTest, APurchaseAfterTheWindowHasClosedLeavesTheSwiperToTheMap) {
    finishLevel(kSevenPacks);
    openWindow();
    game.tap(rows().at(0));
    game.tap(closeButton());
    game.advance(1);
    EXPECT_THAT(data::user().getBagPack().keys(), ElementsAre(1));
    // The swipe must turn the map to its second page. Had the late purchase rebuilt the gift pages
    // in the swiper, the map would not move.
    swipeLeft();
    EXPECT_TRUE(game.find("2/17"));
}

TEST_F(GiftPacksTest, TooFewGemsOpenTheShopAndPagingGoesOnAfterIt) {
    finishLevel(kFourPacks);
    data::user().setCurrentCash(13);
    openWindow();
    swipeLeft();
    buyRow(0);
    auto* shop = game.waitForPanel<shop::BuyGemsPanel>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(data::user().getCurrentCash(), 13);
    EXPECT_THAT(data::user().getBagPack().keys(), IsEmpty());

    game.tap(game.find("button 30", shop));
    game.waitForPanel<GiftPanel>();
    // Closing the shop returns to the second page, where pack 4 stands alone, and not to the
    // first.
    EXPECT_THAT(shown(), ElementsAre(4));
    game.tap(inWindow(kLeftArrow));
    game.advance(0.5);
    EXPECT_THAT(shown(), ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace meta

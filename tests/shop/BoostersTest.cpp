/*
 * Checks how boosters are suggested and sold, which one-time goods are still offered, and how time
 * stamps compare. The fixture starts on the map with five gems and unlocks up to level 6. The
 * window tests tap real controls, then read the purse, the goods owned and the panels on show. The
 * tables and the shop objects are singletons, so a price or level set early in a test holds for
 * its later steps.
 */
#include <set>

#include "data/tables/GoodData.h"
#include "data/tables/ItemKit.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TouchEvent.h"
#include "shop/ShopTest.h"
#include "shop/booster/BuyItemPanel.h"
#include "shop/booster/ItemShowBasePanel.h"
#include "shop/booster/SuggestItemData.h"
#include "shop/booster/SuggestItemPanel.h"
#include "shop/gems/BuyGemsPanel.h"
#include "shop/goods/PropsData.h"
#include "shop/goods/TimeLimit.h"

namespace shop {
namespace {

using namespace data::GoodsId;
using testing::ElementsAre;

class HammerSlot : public ItemShowBasePanel {
public:
    // The quad gives the slot an area of 50 by 50 that a tap can land on. The inherited handler
    // then finds its goods in item_.
    HammerSlot() {
        item_ = data::GoodData::getGood(kHammer);
        add<rt::Quad>(50, 50);
        addEventListener(rt::TouchEvent::TOUCH, this, &HammerSlot::onBuyItem);
    }
};

class BoostersTest : public testing::Test {
protected:
    BoostersTest() { game.toMap(); }

    // Three hammers for five gems, exactly what the fixture's purse holds, so a single purchase
    // empties it.
    static void priceHammers() { data::ItemKit::add({.id = kHammer, .tiers = {{{.count = 3, .cash = 5}}}}); }

    support::GameHarness game{{.maxLevel = 6, .gems = 5}};
};

TEST_F(BoostersTest, OnlyUnlockedCandidatesAreSuggested) {
    // Each row gives the highest level reached and the full set of possible suggestions: -1 stands
    // for none at level 4, the hammer joins at 5, and the cube is still missing at 34 but present
    // at 35.
    const std::pair<int, std::set<int>> cases[] = {
        {4, {-1}}, {5, {kHammer}}, {34, {kHammer, kBomb, kWand}}, {35, {kHammer, kBomb, kWand, kCube}}};
    for (const auto& [level, expected] : cases) {
        data::user().setMaxLevel(level);
        std::set<int> seen;
        // The pick varies from call to call, so many draws are gathered in a set. That shows both
        // that no locked booster turns up and that each unlocked one does.
        for (int draw = 0; draw < 100; ++draw) seen.insert(SuggestItemData::getInstance().getSuggestItemId());
        EXPECT_EQ(seen, expected) << level;
    }
}

TEST_F(BoostersTest, ASlotSellsAPricedBundleAndItsWindowStaysUnderTheGemShop) {
    const auto slot = rt::stage().add<HammerSlot>();
    game.tap(slot);
    // With no price recorded yet, the tap must open nothing.
    EXPECT_FALSE(panels().topPanel());

    priceHammers();
    // The first pass spends 5 gems on 3 hammers and the window goes. The second starts with 0
    // gems, so the same totals now mean that nothing was sold, and the purchase window stays open
    // beneath the gem shop.
    for (const bool affordable : {true, false}) {
        game.tap(slot);
        game.waitForPanel<BuyItemPanel>();
        tapAndWait(game, "购买");
        EXPECT_EQ(gems(), 0);
        EXPECT_EQ(owned(kHammer), 3);
        EXPECT_EQ(panels().isShowing(&BuyItemPanel::getInstance()), !affordable);
        EXPECT_EQ(panels().isShowing(&BuyGemsPanel::getInstance()), !affordable);
    }
}

TEST_F(BoostersTest, TheSuggestionGivesWayToTheGemShop) {
    priceHammers();
    // One gem short of the price of 5, which forces the way to the gem shop. Unlike the slot's
    // window, the suggestion closes itself.
    data::user().setCurrentCash(4);
    panels().addSuggestItemPanel();
    game.waitForPanel<SuggestItemPanel>();
    tapAndWait(game, "购买");
    EXPECT_FALSE(panels().isShowing(&SuggestItemPanel::getInstance()));
    EXPECT_EQ(panels().topPanel(), &BuyGemsPanel::getInstance());
    EXPECT_EQ(gems(), 4);
}

TEST_F(BoostersTest, GoodsWithoutARecordOpenNoWindow) {
    panels().addItemLockPanel(999, 2);
    panels().addUnlockEquipmentPanel("hammer");
    EXPECT_FALSE(panels().topPanel());
}

TEST_F(BoostersTest, TheRegistryOffersTheLifeGoodsNotYetBought) {
    PropsData& registry = PropsData::getInstance();
    // Reads the registry afresh on each call, so one lambda serves before and after every change.
    const auto offers = [&] {
        std::vector<std::string> ids;
        for (const PropsXML& offer : registry.getPropDataAry()) ids.push_back(offer.getId());
        return ids;
    };
    EXPECT_EQ(registry.getPropsDataById(kHammer)->getLevel(), "5");
    // The list names goods already bought: with 14 in it, 15 alone remains. An empty list brings
    // both back, and taking out 15 then leaves 14.
    registry.initPropsData(std::vector{14});
    EXPECT_THAT(offers(), ElementsAre("15"));
    registry.initPropsData({});
    registry.undatePropDataAry("15");
    EXPECT_THAT(offers(), ElementsAre("14"));
    // Recorded twice on purpose: the second call must not add a duplicate 15.
    registry.getBoughtPropsAry(15);
    EXPECT_THAT(*registry.getBoughtPropsAry(15), ElementsAre(15));
}

TEST_F(BoostersTest, TimeStampsCountMonthsFromZeroAndCompareByField) {
    const TimeLimit& stamps = TimeLimit::getInstance();
    // The stamp counts months from zero and the readable string from one, so both name 10 March at
    // twelve. The minute is not padded.
    EXPECT_EQ(stamps.getNowTimeStamp(), "2026/2/10/12");
    EXPECT_EQ(stamps.getTimeString(), "2026/3/10/12:0");
    // Fields are year, month, day and hour. In the second row only 23 hours have passed, yet the
    // day has changed, so the two checks differ. A last stamp of "-1" passes both.
    const struct {
        const char *now, *last;
        bool hours24, day;
    } cases[] = {{"2014/4/16/10", "2014/4/15/10", true, true},
                 {"2014/4/16/9", "2014/4/15/10", false, true},
                 {"2014/5/1/0", "2014/4/30/23", true, true},
                 {"2014/4/15/10", "2014/4/15/10", false, false},
                 {"2014/4/15/10", "-1", true, true}};
    for (const auto& [now, last, hours24, day] : cases) {
        EXPECT_EQ(stamps.isPass24Hour(now, last), hours24) << now << " after " << last;
        EXPECT_EQ(stamps.isPassOneDay(now, last), day) << now << " after " << last;
    }
}

}  // namespace
}  // namespace shop

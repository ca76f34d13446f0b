/*
 * Spins the prize dish with scripted random numbers, so that both the prize and the way of the
 * light are known beforehand. spin() replaces the random source and taps the button; the prize is
 * paid at that tap, while the light still has to travel. followLight() then runs the game until
 * the stopping sound and returns the prizes passed, after which a tip names the prize. The fixture
 * runs against a scripted server, so the tests can also compare the reports and commands sent.
 * Replies must be set before openDish(), which starts the game.
 */
#include <deque>

#include "app/load/LoadingManager.h"
#include "app/ui/UIManager.h"
#include "data/DataManager.h"
#include "data/tables/GoodData.h"
#include "meta/lottery/ArmatureLottery.h"
#include "meta/lottery/DishCell.h"
#include "meta/lottery/DishPanel.h"
#include "meta/topbar/TopBar.h"
#include "online/OnlineTest.h"
#include "runtime/core/Clock.h"
#include "shop/gems/BuyGemsPanel.h"
#include "toolkit/panel/Fwin.h"
#include "toolkit/panel/TiShiUI.h"

namespace meta {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using toolkit::TiShiUI;

/// Fractions that draw a prize.
constexpr double kHammers = 0;
constexpr double kCube = 0.85;
// Falls in the share of entry -1, which has 10 of the 1000 places in the pool.
constexpr double kGems = 0.995;

struct ScriptedRandom : rt::RandomSource {
    // Installs a new source in place of the current one, so fractions left over from an earlier
    // script are dropped.
    static void script(std::deque<double> fractions) {
        const auto source = std::make_shared<ScriptedRandom>();
        source->fractions = std::move(fractions);
        rt::provide<rt::RandomSource>(source);
    }

    double next() override {
        // A script may be shorter than the number of draws; the rest get 0.
        if (fractions.empty()) return 0;
        const double fraction = fractions.front();
        fractions.pop_front();
        return fraction;
    }

    std::deque<double> fractions;
};

TEST(DishRandom, ThePoolHoldsEachPrizeByItsWeight) {
    support::Harness harness;
    std::deque<double> fractions;
    // The middle of each thousandth, 0.0005 to 0.9995, so the draws hit the 1000 places of the
    // pool once each and rounding cannot push one into its neighbour.
    for (int entry = 0; entry < 1000; ++entry) fractions.push_back((entry + 0.5) / 1000);
    ScriptedRandom::script(fractions);
    std::map<int, int> drawn;
    for (int entry = 0; entry < 1000; ++entry) ++drawn[DishRandom::getRandomId()];
    EXPECT_EQ(
        drawn,
        (std::map<int, int>{
            {139, 200}, {15, 210}, {129, 250}, {130, 140}, {1024, 130}, {135, 30}, {138, 30}, {-1, 10}}));
}

class LotteryTest : public OnlineTest {
protected:
    // Level 45 is high enough for the map to show the dish button.
    LotteryTest() : OnlineTest({.maxLevel = 45, .gems = 20}) {}

    void openDish() {
        startToTitle();
        game.toMap();
        game.tap(game.find("button 43"));
        dish = game.waitForPanel<DishPanel>();
    }

    /// Taps the spin button, for a prize and a single drawn lap.
    void spin(double prize) {
        ScriptedRandom::script({prize, 0});
        // followLight() stops at a sound in this list, so the sound of an earlier spin must not be
        // left in it.
        game.device().sounds.clear();
        game.tap(game.find("button 42"));
    }

    /// The prizes that the light visits until it stops.
    std::vector<int> followLight() {
        std::vector<int> visited;
        EXPECT_TRUE(game.advanceUntil([&] {
            for (const DishCell* cell : game.findAll<DishCell>()) {
                // A cell stays lit for several frames, so it is added when it differs from the
                // last one. Comparing with the last one alone lets the same prize appear again on
                // the next lap.
                if (cell->isLit() && (visited.empty() || visited.back() != cell->getId()))
                    visited.push_back(cell->getId());
            }
            return std::ranges::count(game.device().sounds, "FreeReady") > 0;
        }));
        return visited;
    }

    std::vector<std::string> reports() {
        game.awaitIo();
        auto all = server.requests(Server::kStatistics);
        // Keeps the reports that carry a type, the ones about goods earned and spent.
        std::erase_if(all,
                      [](const std::string& query) { return query.find("&type=") == std::string::npos; });
        return all;
    }

    DishPanel* dish = nullptr;
};

TEST_F(LotteryTest, TheLightStopsOnThePrizeThatWasPaidAtTheTap) {
    openDish();
    spin(kGems);
    // 20 - 2 + 9 = 27 gems, checked before the light has moved on: the price and the prize are
    // settled at the tap.
    EXPECT_EQ(data::user().getCurrentCash(), 20 - 2 + 9);
    const rt::Point close = game.centerOf(*game.find<toolkit::Fwin>(dish)->getCloseBtn());
    // Two laps of eight cells and then five more, 21 in all, since -1 is the fifth cell.
    EXPECT_THAT(followLight(), ElementsAre(139, 15, 129, 1024, -1, 138, 135, 130,  //
                                           139, 15, 129, 1024, -1, 138, 135, 130,  //
                                           139, 15, 129, 1024, -1));
    game.advance(1.1);
    // The light has stopped but the tip is still to come; a close in this gap must do nothing.
    game.tap(close);
    EXPECT_TRUE(app::PanelManager::getInstance().isShowing(dish));

    game.waitForPanel<TiShiUI>();
    EXPECT_TRUE(game.find("恭喜你获得9个宝石！"));
    // The top of the dish's close button peeks out above the tip, but keeps still until it has gone.
    game.tap({close.x, close.y - 20});
    EXPECT_TRUE(app::PanelManager::getInstance().isShowing(dish));
    EXPECT_TRUE(app::PanelManager::getInstance().isShowing(&TiShiUI::getInstance()));
    EXPECT_EQ(TopBar::BAG_NUM(), 1);
    EXPECT_THAT(reports(),
                testing::UnorderedElementsAre(
                    testing::ContainsRegex("consume&type=9&itemId=1&coins=0&cash=2&.*cash_left=20&"),
                    EndsWith("earned&type=2&coins=0&cash=9")));
    game.tapButton("确 定");
    game.waitForPanel<DishPanel>();
    game.tap(close);
    game.waitForNoPanel();
}

TEST_F(LotteryTest, AFreeSpinCostsNothingAndTellsTheServer) {
    server.reply("getMobInfos", Json::parse(R"({"exData": {"lott_value": 1}})"));
    openDish();
    rt::Node* button = game.find("button 42")->parent();
    EXPECT_TRUE(game.find("0", button));
    spin(kHammers);
    EXPECT_FALSE(DishPanel::isFree());
    EXPECT_TRUE(game.find("2", button));
    EXPECT_EQ(data::user().getCurrentCash(), 20);
    EXPECT_EQ(data::user().getUserItemCount(139), 3);
    // One report alone: a free spin earns goods but has no cost to report.
    EXPECT_THAT(reports(), ElementsAre(EndsWith("earned&type=2&itemId=3*139")));
    EXPECT_EQ(server.commands().back()["_cmd"], "setLottery");
    // Two laps of eight and the first cell again, because 139 is where the light starts.
    EXPECT_EQ(followLight().size(), 17u);
}

TEST_F(LotteryTest, ASpinJustBeforeTheTipWaitsUnderItAndLeavesItsPrizeAlone) {
    openDish();
    spin(kHammers);
    // The dish takes taps again before the tip of the first spin appears, and the second spin has
    // to fall in this gap.
    ASSERT_TRUE(game.advanceUntil([&] { return dish->touchable(); }));
    spin(kCube);
    game.waitForPanel<TiShiUI>();
    // The tip must name the prize of the first spin, though the second has been drawn and paid by
    // now.
    EXPECT_TRUE(game.find("恭喜你获得3个" + data::GoodData::getGood(139)->name + "！"));

    game.device().sounds.clear();
    game.advance(1);
    // A silent second shows that the light stands still under the tip. It goes on after the button
    // is tapped.
    EXPECT_THAT(game.device().sounds, testing::IsEmpty());
    game.tapButton("确 定");
    EXPECT_EQ(followLight().back(), 1024);
    game.waitForPanel<TiShiUI>();
    EXPECT_TRUE(game.find("daoju1024", &TiShiUI::getInstance()));
}

TEST_F(LotteryTest, TooFewGemsOpenTheShopAndSendTheLightBackToTheStart) {
    openDish();
    data::user().setCurrentCash(3);
    spin(kCube);
    game.waitForPanel<TiShiUI>();
    game.tapButton("确 定");
    game.waitForPanel<DishPanel>();

    const data::OwnedGoods owned = data::user().getUserItems();
    spin(kHammers);
    auto* shop = game.waitForPanel<shop::BuyGemsPanel>();
    ASSERT_TRUE(shop);
    // 3 gems less the first spin's 2 leave 1, too little for another. The refused spin takes
    // nothing and gives nothing.
    EXPECT_EQ(data::user().getCurrentCash(), 1);
    EXPECT_EQ(data::user().getUserItems(), owned);

    shop->removeSelf();
    game.waitForPanel<DishPanel>();
    // setCash() adds where setCurrentCash() sets: 1 + 1 = 2 gems, enough for one spin that leaves
    // 0.
    data::user().setCash(1);
    spin(kHammers);
    // 17 cells fit a light that starts at 139 again, not at 1024 where the first spin left it.
    EXPECT_EQ(followLight().size(), 17u);
    EXPECT_EQ(data::user().getCurrentCash(), 0);
}

TEST_F(LotteryTest, TheBottomBarsButtonAsksTheServerBehindAnOverlayThatOutlastsIt) {
    startToTitle();
    game.toMap();
    auto button = app::UIManager::getInstance().add<ArmatureLottery>();
    game.tap(button);
    game.awaitIo();
    EXPECT_THAT(server.commands().back().dump(), testing::HasSubstr("checkLottery"));
    button->GC();
    // Clears the variable in the same statement that removes the button, so the test holds no
    // reference while the overlay runs on.
    std::exchange(button, nullptr)->removeFromParent();
    // The overlay is still there after 4.8 seconds and gone after 5.1, without the button that
    // asked for it.
    game.advance(4.8);
    EXPECT_TRUE(app::LoadingManager::getInstance().isGameLoading());
    game.advance(0.3);
    EXPECT_FALSE(app::LoadingManager::getInstance().isGameLoading());
}

}  // namespace
}  // namespace meta

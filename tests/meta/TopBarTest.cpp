/*
 * Tests the top bar's bottom buttons, their badges and the plus beside the gems. Buttons are found
 * by node name and compared by their position on the screen or by the badge found beside them. The
 * bar is a shared object, so tests that need another level start a new game.
 */
#include <gmock/gmock.h>

#include "app/ui/PanelManager.h"
#include "meta/topbar/TopBar.h"
#include "runtime/display/Quad.h"
#include "shop/bag/BagPackPanel.h"
#include "shop/gems/BuyGemsPanel.h"
#include "support/GameHarness.h"

namespace meta {
namespace {

constexpr std::string_view kBag = "button 38";
constexpr std::string_view kDish = "button 43";
constexpr std::string_view kFirstPurchase = "button 45";

/// The number on a bottom button's badge; empty without one.
std::string badgeOf(const support::GameHarness& game, std::string_view button) {
    // The badge is not inside the button but beside it, under the same parent.
    rt::Node* entry = game.find(button)->parent();
    if (!game.find("icon 32", entry)) return "";
    const auto digits =
        game.findNodes([](rt::Node& node) { return node.name() == "1" || node.name() == "2"; }, entry);
    // Only the digits 1 and 2 are looked for. A badge with another number gives a question mark,
    // so it fails the comparison instead of passing as no badge.
    return digits.empty() ? "?" : digits.back()->name();
}

TEST(TopBarTest, ABadgeCountsWhatArrivedSinceItsWindowWasOpened) {
    support::GameHarness game({.maxLevel = 45});
    game.toMap();
    TopBar& bar = TopBar::getInstanse();
    for (int prize = 0; prize < 2; ++prize) bar.addBottomBtnIcon(TopBar::BAG_TYPE);
    EXPECT_EQ(badgeOf(game, kBag), "2");
    game.tap(game.find(kBag));
    ASSERT_TRUE(game.waitForPanel<shop::BagPackPanel>());
    EXPECT_EQ(badgeOf(game, kBag), "");
    game.tap(game.find("button 30", &shop::BagPackPanel::getInstance()));
    game.waitForNoPanel();
    // Had opening the window only hidden the badge, this arrival would make it 3 and not 1.
    bar.addBottomBtnIcon(TopBar::BAG_TYPE);
    EXPECT_EQ(badgeOf(game, kBag), "1");

    for (int spin = 0; spin < 3; ++spin) bar.addBottomBtnIcon(TopBar::DISH_TYPE);
    // Three spins still show 1, so this button does not add up as the backpack does.
    EXPECT_EQ(badgeOf(game, kDish), "1");
}

TEST(TopBarTest, TheDishShowsFromTheFortiethFinishedLevelAndTheOfferFollowsTheLastButton) {
    for (const int maxLevel : {40, 41}) {
        SCOPED_TRACE(maxLevel);
        support::GameHarness game({.maxLevel = maxLevel});
        game.toMap();
        // The highest level itself is not finished yet: 40 means 39 finished levels and no dish,
        // 41 means 40 and the dish.
        const bool dish = maxLevel > 40;
        EXPECT_EQ(game.find(kDish) != nullptr, dish);
        const double offerX = game.find(kFirstPurchase)->getBounds(nullptr).x;
        EXPECT_GT(offerX, game.find(dish ? kDish : kBag)->getBounds(nullptr).right());

        // Showing the dish later must also move the offer. At level 40 it stood right of the
        // backpack button and now has to clear the dish.
        TopBar::getInstanse().setDishBtnVisible(true);
        EXPECT_GT(game.find(kFirstPurchase)->getBounds(nullptr).x,
                  game.find(kDish)->getBounds(nullptr).right());
    }
}

TEST(TopBarTest, ThePlusOfTheGemsOpensTheShopWithTheMaskAlsoWhilePanelsWait) {
    support::GameHarness game;
    game.toMap();
    // Two panels without the mask leave the bar live, and one of them waits.
    const auto shown = rt::make<toolkit::AUI>(), waiting = rt::make<toolkit::AUI>();
    for (const auto& panel : {shown, waiting}) {
        panel->add<rt::Quad>(200, 100);
        panel->addToShowList(false);
    }
    game.settle();
    // No mask is up yet, so the mask found at the end comes from the shop.
    ASSERT_FALSE(app::PanelManager::getInstance().shownMask());
    game.tap(game.find("button 20", game.find("icon 2")->parent()));
    // The shop opens although an earlier panel is still waiting, so it does not have to queue
    // behind that one.
    ASSERT_TRUE(game.waitForPanel<shop::BuyGemsPanel>());
    EXPECT_TRUE(app::PanelManager::getInstance().shownMask());
}

}  // namespace
}  // namespace meta

/*
 * Drives the panel layer through its queue, entrances, exits and mask with a small panel that
 * counts its own callbacks. Each test starts on the map, opens panels directly with show or
 * through the queue with addToShowList, and lets game time pass before it looks at the result. The
 * counters tell a panel that was merely shown from one that became active, and match each showing
 * with its removal. One test runs random sequences to reach overlaps that the others do not spell
 * out.
 */
#include "app/ui/PanelManager.h"

#include <gtest/gtest.h>

#include <random>

#include "app/scene/MapManager.h"
#include "app/scene/SceneManager.h"
#include "data/DataManager.h"
#include "data/save/Storage.h"
#include "data/tables/FirPayData.h"
#include "level/result/EndPanel.h"
#include "runtime/core/Scope.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Screen.h"
#include "shop/gems/BuyGemsPanel.h"
#include "support/GameHarness.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/Fwin.h"

namespace app {
namespace {

/// Closes at a tap, the way it was opened.
struct Panel : toolkit::AUI {
    // The quad gives the panel its size of 200 by 100, so its middle is at (100, 50) and (199, 99)
    // is still inside.
    Panel() {
        add<rt::Quad>(200, 100);
        toolkit::ui::onTap(this, this, &Panel::close);
    }
    void close() {
        removeFromShowList();
        removeSelf();
    }
    int getDirection() const override { return direction; }
    void appear() override { ++showings; }
    void active() override {
        AUI::active();
        ++activations;
    }
    void removeComplete() override {
        ++removals;
        // The hook is taken out before it runs, so it fires for one removal only and may open
        // panels, this one included, without being called again.
        if (const auto hook = std::exchange(onRemoved, {})) hook();
    }
    void onWorldTimerRunHandler(double) override { ++ticks; }

    int direction = DIRECTION_CENTER;
    int showings = 0, activations = 0, removals = 0, ticks = 0;
    rt::Callback onRemoved;
};

class PanelManagerTest : public testing::Test {
protected:
    PanelManagerTest() { game.toMap(); }

    static PanelManager& layer() { return PanelManager::getInstance(); }
    // True only if a touch at the panel's centre lands on the panel or its content; anything in
    // front of it, such as the mask, makes this false.
    static bool takesTouches(const Panel& panel) {
        return panel.contains(&rt::service<rt::Screen>().hitTest(support::Harness::centerOf(panel)));
    }

    support::GameHarness game;
    rt::Ptr<Panel> a = rt::make<Panel>();
    rt::Ptr<Panel> b = rt::make<Panel>();
};

TEST_F(PanelManagerTest, QueuedPanelsShowInTurnAndOneThatWaitedGetsTheMask) {
    a->addToShowList(false);
    b->addToShowList(false);
    // Queued a second time on purpose: b must still be shown just once.
    b->addToShowList(false);
    game.settle();
    EXPECT_EQ(layer().topPanel(), a.get());
    EXPECT_FALSE(layer().shownMask());
    EXPECT_EQ(a->ticks, 0);
    EXPECT_FALSE(SceneManager::getInstance().touchable());

    b->removeFromShowList();  // not its turn
    game.tap(a);
    // Both are on the stage at this moment, as b already comes in while a is still on its way out.
    EXPECT_TRUE(a->stage() && b->stage());
    game.settle();
    // b was queued without a mask as well, but gets one because it had to wait.
    ASSERT_TRUE(layer().shownMask());
    EXPECT_EQ(layer().shownMask()->alpha(), 0.6);
    EXPECT_GT(b->ticks, 0);

    game.tap(b);
    game.settle();
    EXPECT_EQ(layer().numChildren(), 0);
    EXPECT_EQ(b->showings, 1);
    EXPECT_TRUE(SceneManager::getInstance().touchable());
}

// The points are where the panel's middle lies, so a start at y = -50 puts the lower edge of the
// 100 high panel exactly at the top of the screen, and x = -100 puts its right edge at the left
// border.
TEST_F(PanelManagerTest, EachDirectionComesFromItsSideAndRestsInItsPlace) {
    struct Case {
        int direction;
        rt::Point from, rest;
        double seconds;
    };
    const rt::Point middle{328, 480}, above{328, -50};
    for (const Case& c : {Case{0, above, middle, 0.5},
                          {1, {-100, 480}, middle, 0.7},
                          {2, above, middle, 0.5},
                          {3, {740, 480}, middle, 1},
                          {4, above, {328, 1086}, 0.5},
                          {5, {328, 1010}, middle, 0.7},
                          {6, above, middle, 1},
                          {8, middle, middle, 0.35}}) {
        SCOPED_TRACE(c.direction);
        const auto panel = rt::make<Panel>();
        panel->direction = c.direction;
        panel->show();
        EXPECT_EQ(panel->localToGlobal({100, 50}), c.from);
        // Brackets the end of the entrance: 0.05 seconds before it the panel is not active yet,
        // 0.05 seconds after it the panel is active and at rest.
        game.advance(c.seconds - 0.05);
        EXPECT_EQ(panel->activations, 0);
        game.advance(0.1);
        EXPECT_EQ(panel->activations, 1);
        EXPECT_EQ(panel->localToGlobal({100, 50}), c.rest);
        panel->removeSelf();
        game.waitForNoPanel();
    }
}

TEST_F(PanelManagerTest, TheGemShopTakesTheMaskAwayOnlyFromPanelsThatWait) {
    auto& shop = shop::BuyGemsPanel::getInstance();
    // Without a waiting panel the mask stays even though the shop asks for none. With one waiting,
    // needMask decides.
    for (const auto& [waiting, needMask, masked] :
         {std::tuple{false, false, true}, {true, false, false}, {true, true, true}}) {
        SCOPED_TRACE(testing::Message() << waiting << needMask);
        a->addToShowList();
        if (waiting) b->addToShowList();
        game.settle();
        layer().addBuyGemsPanel({}, needMask);
        game.settle();
        EXPECT_EQ(layer().shownMask() != nullptr, masked);
        layer().removePanel(&shop);
        game.advance(1);
        // The queued b must not move up when the shop closes, and the mask stays as the shop left
        // it.
        EXPECT_EQ(layer().topPanel(), a.get());
        EXPECT_EQ(layer().shownMask() != nullptr, masked);
        // Empties the layer and the queue, so that the next round can add the same two panels
        // afresh.
        layer().reset();
    }
}

TEST_F(PanelManagerTest, APanelOpenedByAnothersExitBecomesActive) {
    // b is opened from inside a's removal, while the layer is still busy with taking a away.
    a->onRemoved = [&] { b->addToShowList(); };
    a->addToShowList();
    game.settle();
    game.tap(a);
    game.settle();
    EXPECT_TRUE(takesTouches(*b));
    EXPECT_TRUE(layer().shownMask());
}

TEST_F(PanelManagerTest, AnOvertakenPanelBecomesActiveButALeavingOneDoesNot) {
    a->show();
    // a is still coming in when b is shown over it, and b is removed before its own entrance is
    // over.
    game.frames(5);
    b->show();
    game.frames(15);
    b->removeSelf();
    game.advance(1);
    EXPECT_TRUE(takesTouches(*a));
    EXPECT_EQ(b->activations, 0);
}

TEST_F(PanelManagerTest, ADoubleTapHitsTheMaskAndOpeningTwiceDoesNothing) {
    a->addToShowList();
    game.frames(10);
    // During the entrance the mask is what a touch meets, even over the panel, so a second tap
    // cannot press anything on it.
    EXPECT_EQ(&rt::service<rt::Screen>().hitTest({20, 20}), layer().shownMask());
    EXPECT_FALSE(takesTouches(*a));

    a->addToShowList();
    game.settle();
    a->show();
    // A refusal means that the panel is already showing. One tap then has to empty the layer,
    // which it would not if a repeated call had queued the panel again.
    EXPECT_FALSE(layer().prepareToShow(a.get()));
    game.tap(a);
    game.settle();
    EXPECT_EQ(a->showings, 1);
    EXPECT_EQ(layer().numChildren(), 0);
}

TEST_F(PanelManagerTest, ALeavingPanelCompletesItsExitBeforeItIsShownAgain) {
    a->show();
    game.settle();
    game.tap(a);
    // Preparing the panel ends its running exit on the spot, so the removal is counted at once.
    ASSERT_TRUE(layer().prepareToShow(a.get()));
    EXPECT_EQ(a->removals, 1);
    a->show();
    game.advance(1);
    // Still one: the exit that was cut short must not report a second time or take the new showing
    // away.
    EXPECT_EQ(a->removals, 1);
    EXPECT_TRUE(takesTouches(*a));
}

TEST_F(PanelManagerTest, TheMapTurnsItsPagesAgainOnceTheLastPanelHasGone) {
    // Swipes left across the map with time before and after for running movements to end, then
    // reads the page that was stored.
    const auto pageAfterSwipe = [&] {
        game.advance(0.5);
        game.drag({600, 130}, {400, 130});
        game.advance(0.5);
        return data::Storage::getLastMapPage();
    };
    a->show();
    b->show();
    b->removeSelf();
    // a is still open, so the swipe must not turn the page. Only the second swipe, with no panel
    // left, does.
    EXPECT_EQ(pageAfterSwipe(), 1);
    a->removeSelf();
    EXPECT_EQ(pageAfterSwipe(), 2);
}

TEST_F(PanelManagerTest, AnySequenceEndsWithAnEmptyLayer) {
    for (unsigned seed = 0; seed < 150; ++seed) {
        SCOPED_TRACE(seed);
        // The seed alone fixes the whole sequence, and the trace prints it, so a failing run can
        // be repeated.
        std::mt19937 random(seed);
        std::vector<rt::Ptr<Panel>> panels;
        for (const int direction : {8, 8, 7, 1})
            panels.emplace_back(rt::make<Panel>())->direction = direction;
        const auto any = [&] { return panels[random() % panels.size()].get(); };

        for (int step = 0; step < 30; ++step) {
            switch (Panel* panel = any(); random() % 7) {
                case 0:
                    panel->show(random() % 2);
                    break;
                case 1:
                    panel->addToShowList(random() % 2);
                    break;
                case 2:
                    panel->removeSelf();
                    break;
                case 3:
                    // A close stands for a tap, which can only reach a panel that is showing.
                    if (layer().isShowing(panel)) panel->close();
                    break;
                case 4:
                    // The hooks hold plain pointers. They stay valid because the vector owns the
                    // panels until the round ends, and by then the layer has to be empty.
                    panel->onRemoved = [next = any()] { next->addToShowList(); };
                    break;
                case 5:
                    panel->onRemoved = [next = any()] { next->show(); };
                    break;
                default:
                    // At most 0.29 seconds, less than the shortest entrance in the direction
                    // table, so many steps fall into a running movement.
                    game.jump(static_cast<double>(random() % 30) / 100);
            }
        }
        // Closing a panel may open others through the hooks, but each hook runs once, so this
        // comes to an end. The bound of 20 keeps a layer that never empties from hanging the test.
        for (int closed = 0; closed < 20; ++closed) {
            while (!layer().isSettled()) game.jump(1);
            auto* top = static_cast<Panel*>(layer().topPanel());
            if (!top) break;
            const rt::Point corner = top->localToGlobal({199, 99});  // on the screen for every direction
            ASSERT_TRUE(top->contains(&rt::service<rt::Screen>().hitTest(corner)));
            game.tap(corner);
        }
        ASSERT_EQ(layer().numChildren(), 0);
        ASSERT_TRUE(MapManager::getInstance().touchable() && SceneManager::getInstance().touchable());
        // Holds for panels that were cut short or overtaken too: whatever appeared has also
        // completed its removal.
        for (const auto& panel : panels) ASSERT_EQ(panel->removals, panel->showings);
    }
}

TEST_F(PanelManagerTest, ResetEndsEveryShowingAndDropsTheQueue) {
    int allDone = 0;
    layer().setShowAllComplete([&] { ++allDone; });
    a->addToShowList();
    b->addToShowList();
    layer().reset();
    game.advance(1);
    EXPECT_EQ(layer().numChildren(), 0);
    EXPECT_EQ(a->removals, 1);
    // b was still waiting, so it is dropped without appearing.
    EXPECT_EQ(b->showings, 0);
    EXPECT_EQ(allDone, 1);
}

TEST_F(PanelManagerTest, TheMaskLightensForTheRestOfTheRunOnceAResultHasClosed) {
    layer().addWinPanel(1, 500, 500, 1);
    auto* result = game.waitForPanel<level::EndPanel>();
    game.settle();
    EXPECT_EQ(layer().shownMask()->alpha(), 0.6);
    // The result is closed through its own button, because it is this closing that lightens the
    // mask from 0.6 to 0.3.
    game.tap(game.find<toolkit::Fwin>(result)->getCloseBtn());
    game.advance(1);

    a->show();
    game.settle();
    ASSERT_TRUE(layer().shownMask());
    EXPECT_EQ(layer().shownMask()->alpha(), 0.3);
}

TEST_F(PanelManagerTest, ABoughtStarterPackIsGrantedAndRemembered) {
    layer().firstPayScucess(11);
    // The restart shows that the goods and the flag were saved, not just held in memory.
    game.restartToMap();
    EXPECT_TRUE(data::Storage::loadFirstPay());
    // The two packs keep separate flags: 11 sets the first and leaves the second for 12.
    EXPECT_FALSE(data::Storage::loadCWPay());
    const auto& goods = data::FirPayData::getShouChongData().goods;
    ASSERT_FALSE(goods.empty());
    for (const auto& [id, count] : goods) EXPECT_EQ(data::user().getUserItemCount(id), count);

    layer().firstPayScucess(12);
    EXPECT_TRUE(data::Storage::loadCWPay());
}

}  // namespace
}  // namespace app

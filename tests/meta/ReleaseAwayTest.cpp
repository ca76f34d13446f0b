/*
 * Drags a finger off many controls and checks that a release far away does nothing while a release
 * close by acts. Each test lists its controls with a way to reach them and a direction to leave
 * in, and one shared loop runs both drags on each entry. An effect is recognised by comparing a
 * text snapshot of the game's shared state before and after the drag. Between drags the panels are
 * closed and loading is waited out, so one control's effect does not leak into the next
 * comparison.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <span>
#include <typeinfo>

#include "app/MainValue.h"
#include "app/load/LoadingManager.h"
#include "app/sound/SoundManager.h"
#include "app/ui/PanelManager.h"
#include "app/ui/PanelOpeners.h"
#include "app/ui/UIManager.h"
#include "data/DataManager.h"
#include "meta/gift/GiftCell.h"
#include "meta/gift/GiftPanel.h"
#include "meta/lottery/ArmatureLottery.h"
#include "meta/map/MapLevelMark.h"
#include "meta/topbar/CashBar.h"
#include "meta/topbar/LifeBar.h"
#include "meta/topbar/SettingMenu.h"
#include "meta/topbar/TopBar.h"
#include "shop/bag/BagPackPanel.h"
#include "shop/bag/PageCell.h"
#include "shop/help/HelpPanel.h"
#include "support/GameHarness.h"
#include "support/LevelPlayer.h"
#include "toolkit/panel/Fwin.h"

namespace meta {
namespace {

using support::GameHarness;

// Game time granted after a tap or a release, so that its effect has shown before the state is
// read.
constexpr double kSettleSeconds = 1;
/// Short of the 50 screen pixels that a release may lie outside a control.
constexpr double kNear = 30;
/// The level whose result opens the first gift packs.
constexpr int kGiftLevel = 25;
/// A level without a tutorial step.
constexpr int kPlainLevel = 38;

/// What a control can have done: the panel on top, the settings menu, the sound switches, the gems, the
/// loading overlay.
std::string observe() {
    // The snapshots are compared as whole texts, so a control is noticed only if it changes one of
    // these values. A control with another kind of effect needs its own value here. Dereferencing
    // the pointer for typeid names the panel's actual class, not AUI.
    const toolkit::AUI* top = app::PanelManager::getInstance().topPanel();
    const app::SoundManager& sound = app::SoundManager::getInstance();
    return fmt::format("{} menu {} music {} effects {} gems {} loading {}",
                       top ? typeid(*top).name() : "none", SettingMenu::getInstance().isUnfolded(),
                       sound.musicEnable(), sound.effectEnable(), data::user().getCurrentCash(),
                       app::LoadingManager::getInstance().isGameLoading());
}

void waitFor(GameHarness& game, double seconds = kSettleSeconds) {
    game.advance(seconds);
}

/// Unfolds the menu by its toggle, the settings button on the map or the handle in a level.
rt::Node* menuItem(GameHarness& game, std::string_view name) {
    // The toggle would fold a menu that is already out, so it is tapped only when the menu is
    // folded. This lets the function be called repeatedly, whatever state the previous control
    // left.
    if (!SettingMenu::getInstance().isUnfolded()) {
        game.tap(game.find(game.find("button 23") ? "button 23" : "button 33"));
        waitFor(game);
    }
    return game.find(name);
}

/// Opens the window, unless it is up already.
template <class Panel>
void opened(GameHarness& game) {
    // With no panel on top the cast gets null and yields null, so the window is opened then too.
    if (dynamic_cast<Panel*>(app::PanelManager::getInstance().topPanel())) return;
    app::queueWithData(Panel::getInstance());
    game.waitForPanel<Panel>();
}

void closeAll(GameHarness& game) {
    app::PanelManager::getInstance().closeAll();
    game.waitForNoPanel();
    // A control can start a load instead of a panel. Since observe() reports loading, a load that
    // ended during the next drag would look like that drag's effect.
    game.advanceUntil([] { return !app::LoadingManager::getInstance().isGameLoading(); });
}

/// A control, how to reach it, and which way a finger leaves it.
struct Control {
    std::string_view name;
    // Called anew for each of the two drags, because closing the panels in between can take the
    // node away. It also makes the control reachable, for instance by unfolding the menu or
    // opening its window.
    std::function<rt::Node*(GameHarness&)> reach;
    // Offset from the control's middle to the far release; the near release keeps its direction
    // and shortens it.
    rt::Point away;
};

/// Presses the middle of the control, drags it `by`, and releases it there.
void dragAndRelease(GameHarness& game, rt::Node& control, rt::Point by) {
    // Fixed before the press, so the finger's path does not follow a control that moves or
    // disappears under it.
    const rt::Point from = GameHarness::centerOf(control);
    game.press(from);
    game.moveTo(from + by * 0.5);
    game.moveTo(from + by);
    game.release(from + by);
    waitFor(game);
}

/// Each control, pressed and dragged far away, does nothing at its release; released short of the reach, it
/// acts.
void expectEachActsOnlyWhereReleased(GameHarness& game, std::span<const Control> controls) {
    for (const Control& control : controls) {
        SCOPED_TRACE(control.name);
        rt::Node* node = control.reach(game);
        // A failed assertion leaves this function, so the controls after it are not tried.
        ASSERT_TRUE(node);
        // Taken after reach(), which may itself unfold the menu or open a window and so change the
        // text.
        const std::string before = observe();
        dragAndRelease(game, *node, control.away);
        EXPECT_EQ(observe(), before) << "released far away";
        closeAll(game);

        node = control.reach(game);
        ASSERT_TRUE(node);
        // A new snapshot is needed, since closeAll and the second reach() may have changed what is
        // on top.
        const std::string again = observe();
        // Scales the offset to a length of 30. For {-368, 0} the factor is 30 / 368 and the
        // release lies at {-30, 0}; for {-300, 300} it lies near {-21, 21}. An offset of zero
        // length would divide by zero, so away must not be {0, 0}.
        dragAndRelease(game, *node, control.away * (kNear / std::hypot(control.away.x, control.away.y)));
        EXPECT_NE(observe(), again) << "released on it";
        closeAll(game);
    }
}

TEST(ReleaseAwayTest, OnTheMapAControlActsOnlyWhereItIsReleasedOnIt) {
    GameHarness game({.maxLevel = 45, .gems = 100, .items = {{data::GoodsId::kHammer, 2}}});
    game.toMap();
    // Has to be set before onExitGame, which goes by the level just played.
    app::mainValue().setSELECTED_LEVEL(kGiftLevel);
    TopBar::getInstanse().onExitGame();  // opens the first gift packs
    // The armature is put on the screen by hand, and this pointer, captured by reference in the
    // list below, must outlive the loop.
    const auto lottery = app::UIManager::getInstance().add<ArmatureLottery>();
    lottery->setPosition(200, 400);

    const Control controls[] = {
        {"the redeem item", [](GameHarness& g) { return menuItem(g, "button 27"); }, {-368, 0}},
        {"the notice item", [](GameHarness& g) { return menuItem(g, "button 28"); }, {-468, 0}},
        {"the help item", [](GameHarness& g) { return menuItem(g, "button 15"); }, {-300, 0}},
        {"the music item", [](GameHarness& g) { return menuItem(g, "button 11"); }, {-300, 0}},
        {"the effects item", [](GameHarness& g) { return menuItem(g, "button 12"); }, {-300, 0}},
        {"the gems' plus", [](GameHarness& g) { return g.find<CashBar>()->plusButton().get(); }, {0, 360}},
        {"the lives' plus", [](GameHarness& g) { return g.find<LifeBar>()->plusButton().get(); }, {0, 360}},
        {"the star picture", [](GameHarness& g) { return g.find("OneStar"); }, {0, 360}},
        {"the backpack button", [](GameHarness& g) { return g.find("button 38"); }, {0, -360}},
        {"the gift-pack button", [](GameHarness& g) { return g.find("button 39"); }, {0, -360}},
        {"the lottery button", [](GameHarness& g) { return g.find("button 43"); }, {0, -360}},
        {"the one-time pack button", [](GameHarness& g) { return g.find("button 45"); }, {0, -360}},
        {"the lottery armature", [&lottery](GameHarness&) { return lottery.get(); }, {300, 0}},
        {"an open level's mark",
         [](GameHarness& g) {
             auto marks = g.findAll<MapLevelMark>();
             // Marks that are not active or whose middle lies left or right of the stage cannot be
             // pressed, so they are dropped before the choice.
             std::erase_if(marks, [](const MapLevelMark* mark) {
                 const double x = GameHarness::centerOf(*mark).x;
                 return !mark->isActive() || x < 0 || x > rt::stage().stageWidth();  // on the page in view
             });
             // The smallest y is the topmost mark. With no mark left the result is null, which the
             // loop reports as a failure.
             const auto highest = std::ranges::min_element(
                 marks, {}, [](const MapLevelMark* mark) { return GameHarness::centerOf(*mark).y; });
             return highest == marks.end() ? nullptr : *highest;
         },
         {0, 300}},
        {"a window's close button",
         [](GameHarness& g) {
             opened<shop::HelpPanel>(g);
             return g.find<toolkit::Fwin>(&shop::HelpPanel::getInstance())->getCloseBtn().get();
         },
         {0, 300}},
        {"a backpack slot",
         [](GameHarness& g) {
             opened<shop::BagPackPanel>(g);
             auto slots = g.findAll<shop::BagCell>();
             // Slots without goods are left out, and front() needs at least one that remains.
             std::erase_if(slots, [](const shop::BagCell* slot) { return !slot->getGoods(); });
             return slots.front();
         },
         {0, 300}},
        {"a gift pack's row",
         [](GameHarness& g) {
             opened<GiftPanel>(g);
             auto rows = g.findAll<GiftCell>();
             // Only rows whose parent stands at x 0 are kept, and front() needs at least one of
             // them.
             std::erase_if(rows, [](const GiftCell* row) { return row->parent()->x() != 0; });
             return rows.front();
         },
         {0, 300}},
    };
    expectEachActsOnlyWhereReleased(game, controls);
}

TEST(ReleaseAwayTest, InALevelTheMenuActsOnlyWhereItIsReleasedOnIt) {
    GameHarness game({.maxLevel = 45});
    support::LevelPlayer(game).enter(kPlainLevel, {.lines = {{1, 1, 2, 2}}});
    const Control controls[] = {
        {"the handle", [](GameHarness& g) { return g.find("button 33"); }, {-300, 300}},
        {"the exit item", [](GameHarness& g) { return menuItem(g, "button 16"); }, {-400, 0}},
        {"the music item", [](GameHarness& g) { return menuItem(g, "button 11"); }, {-400, 0}},
    };
    expectEachActsOnlyWhereReleased(game, controls);
}

}  // namespace
}  // namespace meta

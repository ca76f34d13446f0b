/*
 * Photographs the map and the windows opened over it, with saves made to fit each picture. A
 * screen prepares a save, starts a harness with it, goes to the map and then opens or taps what it
 * wants to show. The selected level and the panel manager are shared state, so they are set before
 * the panel that goes with them is opened. Waits between the steps let pages and panels move into
 * place.
 */
#include <fmt/core.h>

#include "Gallery.h"
#include "app/Main.h"
#include "app/MainValue.h"
#include "app/swipe/ScreenMoveCenter.h"
#include "data/DataManager.h"
#include "data/save/SaveRecords.h"
#include "data/tables/SuperItemKit.h"
#include "meta/gate/UnlockBlockPanel.h"
#include "meta/start/StartPanelItem.h"
#include "meta/start/StartPanelSuperItem.h"
#include "meta/topbar/TopBar.h"
#include "support/GameHarness.h"
#include "toolkit/factory/ConstUIValue.h"
#include "treasure/rules/Level.h"

namespace {

using support::GameHarness;

/// A player at `level` with mixed stars, who has won that level too if `won`.
support::PreparedSave playerAt(int level, bool won = false) {
    // The lambda copies level and won, because it is kept in the returned save and runs after this
    // function has ended.
    return {.maxLevel = level, .gems = 128, .lives = 7, .edit = [=](data::PlayerRecord& record) {
                // won adds one to the bound: level 20 fills 1 to 19, or 1 to 20 when won. The
                // stars stay between 1 and 3, since the remainder by 3 is at most 2. Level 1 gets
                // 3 - 1 = 2, level 3 gets 3 - 2 = 1 and level 7 gets 3 - 0 = 3.
                for (int passed = 1; passed < level + won; ++passed)
                    record.serverData.lvData[passed] = {.score = 9000, .stars = 3 - passed * passed % 7 % 3};
            }};
}

// Expects the map to be on show already, and gives the page half a second to move before the
// caller goes on.
void turnPage(GameHarness& game) {
    app::ScreenMoveCenter::nextPage();
    game.advance(0.5);
}

}  // namespace

GALLERY_SCREEN(map) {
    // Naming std::pair for the first size fixes the element type, which lets the others be bare
    // braces.
    for (const auto& [width, height] : {std::pair{640, 960}, {720, 1280}, {768, 1024}}) {
        GameHarness game(playerAt(54), {.width = width, .height = height});
        game.toMap();
        for (const int type : {meta::TopBar::BAG_TYPE, meta::TopBar::DISH_TYPE})
            meta::TopBar::getInstanse().addBottomBtnIcon(type);
        album.save(game, fmt::format("{}x{}", width, height));
    }
}

GALLERY_SCREEN(map_regions) {
    for (const int level : {1, 14, 31, 318}) {
        GameHarness game(playerAt(level));
        game.toMap();
        album.save(game, fmt::format("level{}", level));
        // Levels 14 and 318 go on to a second picture of the next page; 1 and 31 stop after the
        // first.
        if (level != 14 && level != 318) continue;
        turnPage(game);
        album.save(game, level == 14 ? "grey-lock" : "more-levels");
    }
}

GALLERY_SCREEN(region_gate) {
    for (const int level : {20, 300}) {
        // maxLevel stays at the level just won, so the record has a result for the gate's last
        // level but no step beyond it.
        support::PreparedSave save = playerAt(level, true);
        // Three stars on every level open the first gate for free.
        if (level == 20)
            save = {.maxLevel = 21, .stars = 3, .gems = 128, .edit = [](data::PlayerRecord& record) {
                        // The save is prepared as for level 21 and then put back to 20, which
                        // matches the state of the other case: level won, next region not entered.
                        record.localData.uData.max_level = 20;
                    }};
        GameHarness game(save);
        game.toMap();
        turnPage(game);
        if (level == 20) album.save(game, "gold-lock");
        meta::UnlockBlockPanel::open();
        game.settle();
        album.save(game, level == 20 ? "free" : "for-gems");
    }
}

GALLERY_SCREEN(start_panel) {
    for (const int level : {1, 5, 120}) {
        // The player is at 120 in all three cases. Levels 1 and 5 are replays with two stars each
        // by playerAt's formula, and 120 has no result yet.
        GameHarness game(playerAt(120));
        game.toMap();
        // The panel call takes no level, so the selection has to be in place before it.
        app::mainValue().setSELECTED_LEVEL(level);
        app::PanelManager::getInstance().addStartPanel();
        game.advance(2);
        album.save(game, fmt::format("level{}", level));
    }
}

// Nothing puts these slots on the panel, so they are shown in rows over it.
GALLERY_SCREEN(start_panel_slots) {
    GameHarness game({.maxLevel = 23, .items = {{139, 3}, {135, 1}}});
    game.toMap();
    app::mainValue().setSELECTED_LEVEL(23);
    app::PanelManager::getInstance().addStartPanel();
    game.advance(2);
    // Set before the slots are made and filled, so that both steps run with the flag on.
    data::user().setLvUp(true);
    const auto slots = meta::StartPanelItem::makeSlots();
    meta::StartPanelItem::fillSlots(slots);
    // Six slots in a row across the parchment, under the goals.
    /// Six slots of 100 px fit the parchment's width only when drawn smaller.
    constexpr double kSlotScale = 0.85;
    // A 100 px slot drawn at 0.85 is 85 px wide, which leaves 3 px between neighbours.
    constexpr double kSlotPitch = 88;
    /// The parchment's middle across, and the room between the goal row and the Play button.
    constexpr rt::Point kSlotsMiddle{310, 655};
    // Six centres span five pitches, so the first lies 2.5 pitches left of the middle: 310 - 220 =
    // 90, and the last is at 530.
    double x = kSlotsMiddle.x - 2.5 * kSlotPitch;
    for (const auto& slot : slots) {
        // exchange hands over the current x and moves it on for the next slot.
        app::Main::gameStage().addChild(slot)->setPosition(
            {std::exchange(x, x + kSlotPitch), kSlotsMiddle.y});
        slot->setScale(kSlotScale);
    }
    game.advance(1);
    album.save(game, "slots");

    // The super-item choices on their own, over the map.
    for (const auto& slot : slots) slot->removeFromParent();
    app::PanelManager::getInstance().reset();
    // Level 23 offers 129 and 135 but not 1024, so the three choices below do not all start from
    // the same condition.
    data::SuperItemKit::setSingleData(23, std::vector<treasure::SuperItem>{{.id = 129}, {.id = 135}});
    // Centres at 170, 320 and 470.
    x = 170;
    for (const int id : {129, 135, 1024}) {
        const auto choice = app::Main::gameStage().add<meta::StartPanelSuperItem>(id);
        choice->setPosition({std::exchange(x, x + 150), 480});
        auto* slot = choice.get();
        // The order of the tests matters: a locked item shows as locked whatever else holds, then
        // an unavailable one as unused. Item 129 is shown selected only if it passes both.
        choice->play(!slot->getUnlockStatus()      ? meta::StartPanelSuperItem::Type_Locked
                     : !slot->getAvailableStatus() ? meta::StartPanelSuperItem::Type_UnUsed
                     : id == 129                   ? meta::StartPanelSuperItem::Type_Selected
                                                   : meta::StartPanelSuperItem::Type_Unlock);
    }
    game.advance(1);
    album.save(game, "choices");
}

GALLERY_SCREEN(settings_menu) {
    GameHarness game(playerAt(8));
    game.toMap();
    // Buttons are looked up by name at the moment of the tap, so the wait gives the menu time to
    // bring the next one out.
    const auto tapAndWait = [&](int buttonId) {
        game.tap(game.find(fmt::format("button {}", buttonId)));
        game.advance(0.5);
    };
    for (const int id : {toolkit::BTN_SETTING, toolkit::BTN_SOUN, toolkit::BTN_SETTING}) tapAndWait(id);
    album.save(game, "map");
    // The same game goes on into the level, so what the taps on the map changed still holds in the
    // second picture.
    game.enterLevel(8);
    tapAndWait(toolkit::BTN_SETING_INNER);
    album.save(game, "level");
}

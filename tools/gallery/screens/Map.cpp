#include <fmt/core.h>

#include "Gallery.h"
#include "app/MainValue.h"
#include "app/swipe/ScreenMoveCenter.h"
#include "data/save/SaveRecords.h"
#include "meta/gate/UnlockBlockPanel.h"
#include "meta/topbar/TopBar.h"
#include "support/GameHarness.h"
#include "toolkit/factory/ConstUIValue.h"

namespace {

using support::GameHarness;

/// A player at `level` with mixed stars, who has won that level too if `won`.
support::PreparedSave playerAt(int level, bool won = false) {
    return {.maxLevel = level, .gems = 128, .lives = 7, .edit = [=](data::PlayerRecord& record) {
                for (int passed = 1; passed < level + won; ++passed)
                    record.serverData.lvData[passed] = {.score = 9000, .stars = 3 - passed * passed % 7 % 3};
            }};
}

void turnPage(GameHarness& game) {
    app::ScreenMoveCenter::nextPage();
    game.advance(0.5);
}

}  // namespace

GALLERY_SCREEN(map) {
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
        if (level != 14 && level != 318) continue;
        turnPage(game);
        album.save(game, level == 14 ? "grey-lock" : "more-levels");
    }
}

GALLERY_SCREEN(region_gate) {
    for (const int level : {20, 300}) {
        GameHarness game(playerAt(level, true));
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
        GameHarness game(playerAt(120));
        game.toMap();
        app::mainValue().setSELECTED_LEVEL(level);
        app::PanelManager::getInstance().addStartPanel();
        game.advance(2);
        album.save(game, fmt::format("level{}", level));
    }
}

GALLERY_SCREEN(settings_menu) {
    GameHarness game(playerAt(8));
    game.toMap();
    const auto tapAndWait = [&](int buttonId) {
        game.tap(game.find(fmt::format("button {}", buttonId)));
        game.advance(0.5);
    };
    for (const int id : {toolkit::BTN_SETTING, toolkit::BTN_SOUN, toolkit::BTN_SETTING}) tapAndWait(id);
    album.save(game, "map");
    game.enterLevel(8);
    tapAndWait(toolkit::BTN_SETING_INNER);
    album.save(game, "level");
}

/*
 * Photographs the windows that hand out rewards or tell about friends, with data set by hand in
 * place of a server's. Each screen brings a harness to the map, fills the panel or its table and
 * then shows it. Data goes in before the panel opens, and pictures wait for a panel, a sound or a
 * fixed time, depending on what marks the moment.
 */
#include <fmt/format.h>

#include "Gallery.h"
#include "data/DataManager.h"
#include "data/tables/RegionRewardKit.h"
#include "meta/daily/DownNewVersionUI.h"
#include "meta/gift/GiftOffers.h"
#include "meta/gift/GiftPanel.h"
#include "meta/lottery/ArmatureLottery.h"
#include "meta/lottery/DishPanel.h"
#include "meta/map/BottomBar.h"
#include "meta/rank/RankPanelData.h"
#include "meta/reward/GainRewardPanel.h"
#include "support/GameHarness.h"
#include "toolkit/panel/TiShiUI.h"

namespace {

using app::PanelManager;
using support::GameHarness;

// For panels whose setData needs no arguments. Filling comes before showing, and the call returns
// once the panel is up, so the caller can photograph it at once.
template <class Panel>
void open(GameHarness& game, Panel& panel) {
    panel.setData();
    panel.addToShowList();
    game.waitForPanel<Panel>();
}

}  // namespace

GALLERY_SCREEN(daily_board) {
    for (const int day : {1, 5, 7}) {
        GameHarness game;
        game.toTitle();
        // The day is set while the title is up, so that it is already in place when the map is
        // entered.
        data::user().setDailyData({day, day});
        game.toMap();
        game.advance(0.7);
        album.save(game, "day" + std::to_string(day));
    }
}

GALLERY_SCREEN(update_prompt) {
    GameHarness game;
    game.toMap();
    meta::DownNewVersionUI::setVersionStr("101.330.2");
    meta::DownNewVersionUI::getInstance().addToShowList();
    game.settle();
    album.save(game);
}

GALLERY_SCREEN(lottery) {
    GameHarness game({.maxLevel = 45, .gems = 20});
    game.toMap();
    open(game, meta::DishPanel::getInstance());
    album.save(game, "idle");
    game.tap(game.find("button 42"));
    // Waits for the sound and not for a fixed time, so the picture follows the wheel however long
    // it turns. The 1.05 s then count from that sound.
    game.advanceUntil([&] { return game.device().sounds.back() == "FreeReady"; });
    game.advance(1.05);
    album.save(game, "won");
    // No tap opens this window; the draw brings it up by itself.
    game.waitForPanel<toolkit::TiShiUI>();
    album.save(game, "tip");
}

GALLERY_SCREEN(lottery_button) {
    GameHarness game;
    game.toMap();
    meta::BottomBar::getInstance().add<meta::ArmatureLottery>();
    game.frames();
    album.save(game);
}

GALLERY_SCREEN(gift_packs) {
    for (const auto& [level, state] : {std::pair{1, "none"}, {8, "one-page"}, {320, "first-page"}}) {
        GameHarness game;
        game.toMap();
        meta::GiftOffers::offerUpTo(level);
        open(game, meta::GiftPanel::getInstance());
        album.save(game, state);
        // The search is limited to the gift panel, so an icon 30 elsewhere on screen does not
        // count. A panel without one has no further page to show.
        if (!game.find("icon 30", &meta::GiftPanel::getInstance())) continue;
        for (int turn = 0; turn < 4; ++turn) {
            // Drags 200 px to the left at a constant height, four times in all, with half a second
            // for each page to move.
            game.drag({400, 400}, {200, 400});
            game.advance(0.5);
        }
        album.save(game, "later-page");
    }
}

GALLERY_SCREEN(friends) {
    // Declared before game, so it is destroyed after it. The raw pointer handed to addPassFriendLv
    // below stays valid for the whole life of the game.
    const auto rival = std::make_shared<data::Friend>();
    rival->name = "丛林小鹿";
    GameHarness game;
    game.toMap();
    PanelManager::getInstance().addRankUpPanel(1, 0, {rival, 1}, false);
    game.advance(4);
    album.save(game, "rank-up");

    for (const auto& [width, height] : {std::pair{640, 960}, std::pair{720, 1280}}) {
        // The sizes are changed on the live harness and take effect with the restart, which also
        // clears away the previous panel.
        game.options().width = width;
        game.options().height = height;
        game.restartToMap();
        PanelManager::getInstance().addPassFriendLv(1, rival.get());
        game.advance(4);
        album.save(game, fmt::format("passed-{}x{}", width, height));
    }
}

GALLERY_SCREEN(region_reward) {
    GameHarness game;
    game.toMap();
    // Adds the row for level 20, which the panel call below asks for by that number.
    data::RegionRewardKit::add(
        {20, 5, "", "第1区域", "你走遍了这片沼泽，找回了所有失落的王冠。前方还有更多的宝藏在等着你！"});
    PanelManager::getInstance().addRegionRewardPanel(20);
    game.advance(1.5);
    album.save(game, "region");
    game.tapButton("继续");
    game.waitForPanel<meta::GainRewardPanel>();
    album.save(game, "gems");
}

/*
 * Photographs the shop, the backpack and the other windows that can open over the map or a level.
 * Studio carries the common part: it starts a game on the map, lets time pass, saves a picture
 * and, where windows follow one another, resets the panel manager between them. Most windows are
 * singletons, so their data is set just before they are shown and the order of calls within a
 * screen counts.
 */
#include <nlohmann/json.hpp>

#include "Gallery.h"
#include "app/ui/PanelOpeners.h"
#include "data/save/SaveRecords.h"
#include "data/tables/ItemKit.h"
#include "data/tables/Notice.h"
#include "shop/bag/BagCell.h"
#include "shop/bag/BagPackPanel.h"
#include "shop/booster/BuyItemPanel.h"
#include "shop/gems/FirstPayPanel.h"
#include "shop/gems/ShopLabel.h"
#include "shop/gems/StarterPackagePanel.h"
#include "shop/help/HelpPanel.h"
#include "shop/help/HelpUIUtil.h"
#include "shop/redeem/TokenPanel.h"
#include "support/GameHarness.h"
#include "toolkit/layer/AlertManager.h"

namespace {

using app::PanelManager;
using namespace data::GoodsId;

/// A game on the map whose windows are photographed one after another.
struct Studio : support::GameHarness {
    // The harness base is built first, so toMap in the body already has a running game.
    explicit Studio(const gallery::Album& pictures, support::PreparedSave save = {.maxLevel = 6, .gems = 20})
        : GameHarness(std::move(save)), album(pictures) {
        toMap();
    }

    static PanelManager& panels() { return PanelManager::getInstance(); }

    // Time passes before the picture and not after it, so the next call goes on from exactly what
    // was photographed.
    void shoot(const std::string& state = {}, double seconds = 0.5) {
        advance(seconds);
        album.save(*this, state);
    }

    /// Waits for the slowest reveal, and takes the window away afterwards.
    void shootAndClose(const std::string& state) {
        shoot(state, 1.6);
        panels().reset();
    }

    // Held by reference, so the album must outlive the studio.
    const gallery::Album& album;
};

}  // namespace

GALLERY_SCREEN(gem_shop) {
    Studio game(album);
    game.panels().addBuyGemsPanel();
    game.shoot();
    // The tags of packs 5, 6, 7 and 9, each between its pack's picture and price.
    constexpr double kColumnX[] = {121, 391};
    // The four tags fill a grid of two columns and two rows. cell % 2 picks the column and the
    // whole-number cell / 2 the row, so tag 2 (pack 7) lands at 121, 776.
    constexpr double kFirstY = 526;
    constexpr double kRowPitch = 250;
    int cell = 0;
    for (const int id : {5, 6, 7, 9}) {
        rt::stage()
            .add<shop::ShopLabel>(id, "+20%")
            ->setPosition(kColumnX[cell % 2], kFirstY + cell / 2 * kRowPitch);
        ++cell;
    }
    game.shoot("labels");
}

GALLERY_SCREEN(one_time_pack) {
    Studio game(album);
    for (const int pack : {11, 12}) {
        // The pack is chosen through a static setter, so it has to be set before the window is
        // queued.
        shop::FirstPayPanel::setPayCodeId(pack);
        app::queueWithData(shop::FirstPayPanel::getInstanse());
        game.shootAndClose(std::to_string(pack));
    }
    shop::StarterPackagePanel::getInstance().initUI();
    shop::StarterPackagePanel::getInstance().addToShowList();
    game.shootAndClose("starter");
}

GALLERY_SCREEN(lives) {
    for (const int lives : {0, 10}) {
        // The empty case owns two life items and the full case none, so the window is seen both
        // with and without something to use.
        Studio game(album, {.gems = 20, .lives = lives, .items = {{kLifeItem, lives == 0 ? 2 : 0}}});
        game.panels().addLifePanel();
        game.shoot(lives == 0 ? "empty" : "full");
    }
}

GALLERY_SCREEN(backpack) {
    {
        // This game lives in its own block, so it is gone before the next one starts with a
        // different save.
        Studio game(album);
        app::queueWithData(shop::BagPackPanel::getInstance());
        game.shoot("empty");
    }
    const auto addPacks = [](data::PlayerRecord& record) {
        for (const int id : {1, 2, 3}) {
            // The id is both the key and the grade, so the three packs differ in grade but hold
            // the same goods.
            record.localData.libaodata.put(
                id, {.id = id, .grade = id, .goods = {{kCube, 3}, {kBomb, 12}, {kLifeItem, 2}}});
        }
    };
    Studio game(
        album,
        {.items =
             {{kHammer, 3}, {kBomb, 12}, {kWand, 1}, {kTorch, 2}, {kSpider, 128}, {kCube, 4}, {kLifeItem, 9}},
         .edit = addPacks});
    // slot counts the cells found at the moment of the call, so it refers to the page on show. The
    // detail window is closed again at the end, which leaves the backpack free for the next tap.
    const auto shootDetail = [&](int slot, const std::string& state) {
        game.tap(game.findAll<shop::BagCell>().at(slot));
        game.shoot(state);
        game.tapButton("button 30");
        game.advance(0.5);
    };
    app::queueWithData(shop::BagPackPanel::getInstance());
    game.shoot("page1");
    shootDetail(1, "booster");
    game.tapButton("icon 30");
    game.shoot("page2");
    shootDetail(6, "life_item");
    shootDetail(2, "pack");
}

GALLERY_SCREEN(redeem) {
    Studio game(album);
    auto& window = shop::TokenPanel::getInstance();
    // Brings the window back to its starting state, types the code and sends it, without the half
    // second that shoot would add. Each answer below therefore starts from the same fresh request.
    const auto send = [&] {
        window.reset();
        window.active();
        game.type("QUILL-2026");
        game.frames();
        const rt::Point button = game.centerOf(*game.find("确 定"));
        game.press(button);
        game.release(button);
    };
    window.addToShowList();
    game.shoot("entry");
    // Nothing has been typed yet, so this sends an empty code.
    game.tapButton("确 定");
    game.shoot("empty_code");
    game.type("QUILL-2026");
    game.shoot("typed");
    send();
    // Saved directly, with no time in between, to catch the window before an answer. The shoot
    // that follows lets half a second pass and shows the failed connection.
    album.save(game, "waiting");
    game.shoot("no_connection");
    send();
    // The answer is given by calling the window's own handler, so no server is needed; the
    // accepted case below works the same way.
    window.onFail();
    game.shoot("rejected");
    send();
    window.onSucceed({{"cash", 30}});
    game.shoot("accepted");
}

GALLERY_SCREEN(notices) {
    Studio game(album);
    // Comes before explainData, so this announcement is shown while no notices have been loaded by
    // this screen.
    game.panels().showAdsNoWebPanel();
    game.shootAndClose("announcement");
    data::Notice::getInstanse().explainData(rt::Json::parse(R"({
        "1": {"title": "新区域开放", "desc": "二十个新关卡已经上线，丛林深处还有更多王冠等着你。"},
        "2": {"title": "周末活动", "desc": "本周六、周日每天都有一次免费抽奖，别忘了来试试手气！"}})"));
    game.panels().showAdsPanel();
    game.shootAndClose("server");
    toolkit::AlertManager::getInstance().showServicePanel();
    game.shoot("service");
}

GALLERY_SCREEN(level_dialogs) {
    Studio game(album, {.maxLevel = 120});
    game.enterLevel(120);
    game.panels().addVinesPanel();
    game.shoot("banner");
    // The banner leaves by itself, and the quit window is added only when it has gone.
    game.waitForNoPanel();
    game.panels().addQuitPanel();
    game.shoot("quit");
}

GALLERY_SCREEN(introduction) {
    // Member function pointers let one loop open all six windows and name their pictures.
    const std::pair<const char*, void (PanelManager::*)()> openers[] = {
        {"lost_treasure", &PanelManager::addLostTreasurePanel},
        {"lost_block", &PanelManager::addLostBlockPanel},
        {"ice", &PanelManager::addIceBombPanel},
        {"chest", &PanelManager::addTresaureChestPanel},
        {"flower", &PanelManager::addCorpseFlowerPanel},
        {"crate", &PanelManager::addWoodenBoxPanel}};
    Studio game(album);
    for (const auto& [name, open] : openers) {
        (game.panels().*open)();
        game.shootAndClose(name);
    }
}

GALLERY_SCREEN(help) {
    Studio game(album);
    // Queued once; the pages are then turned inside the same window, so each picture depends on
    // the taps before it.
    app::queueWithData(shop::HelpPanel::getInstance());
    for (int page = 1; page <= shop::HelpUIUtil::kPageCount; ++page) {
        if (page > 1) game.tapButton("icon 30");
        // The leading zero keeps the pictures in page order when sorted by name.
        game.shoot((page < 10 ? "0" : "") + std::to_string(page));
    }
}

GALLERY_SCREEN(booster_windows) {
    Studio game(album);
    game.panels().addSuggestItemPanel();
    game.shootAndClose("suggestion_unpriced");
    // Gives the hammer a price after the unpriced picture has been taken. The second suggestion
    // and the buy window then both find it.
    data::ItemKit::add({.id = kHammer, .tiers = {{{.count = 3, .cash = 5, .discount = "8折"}}}});
    game.panels().addSuggestItemPanel();
    game.shootAndClose("suggestion");
    shop::BuyItemPanel::getInstance().setData(kHammer);
    shop::BuyItemPanel::getInstance().show();
    game.shootAndClose("buy");
    game.panels().addItemLockPanel(kCube, 2);
    game.shootAndClose("locked");
    game.panels().addItemLockPanel(kWand, 1);
    game.shootAndClose("locked_super");
    game.panels().addUnlockEquipmentPanel("129");
    game.shootAndClose("unlocked");
    game.panels().addPropsIntroPanel();
    game.shootAndClose("all");
}

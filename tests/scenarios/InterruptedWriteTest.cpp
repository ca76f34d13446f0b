#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "app/ui/PanelManager.h"
#include "data/DataManager.h"
#include "data/save/Storage.h"
#include "data/tables/Goods.h"
#include "level/screen/GameUI.h"
#include "meta/gate/UnlockBlockPanel.h"
#include "meta/gift/GiftOffers.h"
#include "runtime/store/LocalStore.h"
#include "shop/gems/FirstPayPanel.h"
#include "shop/lives/AddLifePanel.h"
#include "support/LevelPlayer.h"

// What one thing the player does changes in the store goes there in one write: a copy of the game killed at
// any step of that write leaves the store as it was before, or as it is once the change has run its course.
namespace {

using rt::WriteStep;

class InterruptedWrite : public testing::TestWithParam<int> {
protected:
    /// Without the gift offers, which the return to the map brings up to date on its own, unless
    /// `withOffers`, nor the player's attributes in `followUps`.
    rt::Json storeOnDisk(const support::GameHarness& game) const {
        rt::Json store = rt::Json::parse(rt::readFile(game.folders().storage / "Quillmarsh1.save").value());
        rt::Json& local = store[data::Storage::getCurrentId()]["localData"];
        if (!withOffers) local.erase("giftData");
        for (const char* attribute : followUps) local["uData"].erase(attribute);
        return store;
    }

    /// `change` is made twice from here: by a copy of the game killed at the step of its first write, and
    /// then to its end.
    void expectAllOrNothing(const support::GameHarness& game, const std::function<void()>& change) const {
        const rt::Json before = storeOnDisk(game);
        const pid_t child = fork();
        if (child == 0) {
            rt::LocalStore::getLocal(std::string(data::Storage::SO_LOCAL))
                .interceptWrites([&](WriteStep next) { return next != step || raise(SIGKILL); });
            change();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the change wrote nothing";
        const rt::Json left = storeOnDisk(game);

        change();
        const rt::Json after = storeOnDisk(game);
        ASSERT_NE(after, before);
        EXPECT_EQ(left, step > WriteStep::Rename ? after : before);
    }

    const WriteStep step{GetParam()};
    std::vector<const char*> followUps;
    bool withOffers = false;
};

TEST_P(InterruptedWrite, AWinIsStoredWholeOrNotAtAll) {
    support::GameHarness game({.maxLevel = 38, .lives = 5});
    support::LevelPlayer player(game);
    player.enter(38, {.lines = {{1, 1, 1, 2, 2}}, .stars = {100, 200, 20'000}});
    player.play({8, 0});
    game.setActive(false);  // stores the level as interrupted, which the win must drop
    game.setActive(true);
    expectAllOrNothing(game, [&] {
        player.tapCell({8, 0});
        EXPECT_TRUE(player.waitForResult());
        game.advance(2);  // and the returned life lands
    });
}

TEST_P(InterruptedWrite, ABoosterThatWinsIsStoredWithTheWinOrNotAtAll) {
    support::GameHarness game({.maxLevel = 38, .gems = 20, .lives = 5});
    support::LevelPlayer player(game);
    // Its one block wins the level with moves left, which starts the bombs.
    player.enter(38, {.lines = {{16, 4, 16, 8, 16, 4, 1, 1, 1}}, .stars = {10, 200, 20'000}, .moves = 5});
    expectAllOrNothing(game, [&] {
        player.tapBooster(data::GoodsId::kHammer);
        player.tapCell({8, 1});
        EXPECT_TRUE(game.advanceUntil([] { return level::GameUI::Core().rules().isBombPhase(); }));
    });
}

TEST_P(InterruptedWrite, AnOpenedGiftPackIsStoredWholeOrNotAtAll) {
    support::GameHarness game({.edit = [](data::PlayerRecord& record) {
        record.localData.libaodata.put(2, {.id = 2, .grade = 1, .goods = {{139, 2}, {129, 2}}});
    }});
    game.toMap();
    game.tap(game.find("button 38"));  // the backpack
    game.advance(0.7);
    game.tap(game.find("icon 51"));  // its pack
    game.advance(0.7);
    expectAllOrNothing(game, [&] {
        game.tapButton("开  启");
        game.advance(0.7);
    });
}

TEST_P(InterruptedWrite, APaidStarterPackIsStoredWholeOrNotAtAll) {
    support::GameHarness game;
    game.toMap();
    expectAllOrNothing(
        game, [] { app::PanelManager::getInstance().firstPayScucess(shop::FirstPayPanel::kFirstPack); });
}

TEST_P(InterruptedWrite, WhatGemsBuyIsStoredWithTheirPriceOrNotAtAll) {
    using Game = support::GameHarness;
    const support::PreparedSave kRich{.maxLevel = 19, .gems = 200, .lives = 3};
    const struct {
        const char* what;
        support::PreparedSave save;
        std::function<void(Game&)> open, buy;
        /// Attributes that a later write of their own brings up to date, left out of the comparison.
        std::vector<const char*> followUps;
        /// The offers hold the mark of what was bought.
        bool withOffers = false;
    } purchases[] = {
        {"a gift pack",
         kRich,
         [](Game&) { meta::GiftOffers::renew(19); },
         [](Game&) { EXPECT_EQ(meta::GiftOffers::buy(1), meta::GiftOffers::Purchase::Made); },
         {},
         true},
        {"a refill of lives",
         kRich,
         [](Game& game) {
             app::PanelManager::getInstance().addLifePanel(false);
             ASSERT_TRUE(game.waitForPanel<shop::AddLifePanel>());
         },
         [](Game& game) {
             game.tapButton("补满");
             game.advance(0.5);
         },
         // The life bar stops the countdown once it shows the lives full.
         {"nextRecoverTime"}},
        {"the pass of a region's gate",
         {.maxLevel = 20,
          .stars = 2,
          .gems = 200,
          .edit = [](data::PlayerRecord& save) { save.serverData.lvData[20] = {.score = 6000, .stars = 3}; }},
         [](Game& game) {
             game.tap(game.find("icon 30"));  // the next page of the map
             game.advance(0.5);
             game.tap(rt::Point{320, 440});  // beside the closed marks
             ASSERT_TRUE(game.waitForPanel<meta::UnlockBlockPanel>());
         },
         [](Game& game) {
             game.tapButton("解锁");
             game.advance(1);
         }},
    };
    for (const auto& [what, save, open, buy, later, offers] : purchases) {
        SCOPED_TRACE(what);
        followUps = later;
        withOffers = offers;
        Game game(save);
        game.toMap();
        open(game);
        expectAllOrNothing(game, [&] { buy(game); });
        EXPECT_LT(data::user().getCurrentCash(), 200) << "it was bought";
    }
}

INSTANTIATE_TEST_SUITE_P(AtEveryStep, InterruptedWrite,
                         testing::Range(0, static_cast<int>(WriteStep::SyncFolder) + 1));

}  // namespace

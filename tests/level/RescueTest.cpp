/*
 * Brings levels to a rescue, which is then bought, declined or found too dear, and checks that the
 * level stays undecided until that choice and that gems are charged once or not at all. The boards
 * and the tap that leads to each verdict come from `rescueCases`, and `reach` confirms verdict and
 * panel before a test goes on. Gem offers run through the `Offer` rows, while stuck boards are
 * freed with a booster from the bar or the gauge.
 */
#include <fmt/format.h>
#include <pugixml.hpp>
#include <sstream>

#include "data/tables/Goods.h"
#include "level/Rescues.h"
#include "level/boosters/ItemBar.h"

namespace level {
namespace {

using data::GoodsId::kHammer;

TEST(RescueTest, EveryVerdictThatOffersARescueWaitsOnItUndecided) {
    for (const RescueCase& rescue : rescueCases()) {
        SCOPED_TRACE(rescue.what);
        Table table(rescue.draft);
        ASSERT_NO_FATAL_FAILURE(reach(table, rescue));
        // The offer must stand without deciding the level by itself, so time passes before the
        // check.
        table.game.advance(5);
        EXPECT_FALSE(GameUI::GetInstance().isDecided());
        EXPECT_THAT(table.events("play"), IsEmpty()) << "no result is sent";
    }
}

/// A rescue that is paid for in gems.
struct Offer {
    // Passed to `rescueCase`, which throws for a verdict that has no case there.
    int verdict;
    const char* title;
    const char* buy;
    int cost;
    // Sent as `type` in the consume event, where `cost` goes out as `cash`.
    int consumeType;
    /// What the displays read once it is bought.
    const char* shown;
};

std::vector<Offer> offers() {
    using treasure::GameStateType;
    return {{GameStateType::NoMoveFewScore, "步数用完", "购买", 3, 3, "5"},
            {GameStateType::TooManyBlockLeft, "目标丢失", "恢复", 5, 8, "10%/95%"},
            {GameStateType::TooManyPetLeft, "宝藏丢失", "恢复", 5, 7, "1/1"}};
}

void reachOffer(Table& table, const Offer& offer) {
    reach(table, rescueCase(offer.verdict));
    EXPECT_TRUE(table.game.find(offer.title));
}

TEST(RescueTest, ABoughtOfferIsChargedOnceAndPlayGoesOn) {
    for (const Offer& offer : offers()) {
        SCOPED_TRACE(offer.title);
        Table table(rescueCase(offer.verdict).draft, {.maxLevel = kLevel, .gems = offer.cost});
        ASSERT_NO_FATAL_FAILURE(reachOffer(table, offer));
        // The spot is taken before the first tap, since the button may be gone by the second. Two
        // quick taps must still make one purchase and one event.
        const rt::Point button = table.game.centerOf(*table.game.find(offer.buy));
        table.game.tap(button);
        table.game.tap(button);
        table.game.waitForNoPanel();
        table.player.waitUntilSettled();

        EXPECT_EQ(table.gems(), 0);
        EXPECT_THAT(table.events("consume"),
                    ElementsAre(StartsWith(
                        fmt::format("type={}&itemId=1&coins=0&cash={}&", offer.consumeType, offer.cost))));
        EXPECT_TRUE(table.game.find(offer.shown));
        const int score = table.rules().Score();
        // A move that scores proves that the board can be played again, not merely that the panel
        // has closed.
        table.player.playBotMove();
        EXPECT_GT(table.rules().Score(), score);
    }
}

TEST(RescueTest, ADeclinedOrUnaffordableOfferLosesTheLevel) {
    for (const Offer& offer : offers()) {
        for (const bool declined : {true, false}) {
            SCOPED_TRACE(testing::Message() << offer.title << (declined ? " declined" : " unaffordable"));
            // One gem short, such as 2 for a price of 3, makes the buy button lead to the shop.
            // The level waits undecided behind it and is lost when the shop closes without a
            // purchase.
            const int gems = declined ? 50 : offer.cost - 1;
            Table table(rescueCase(offer.verdict).draft, {.maxLevel = kLevel, .gems = gems});
            ASSERT_NO_FATAL_FAILURE(reachOffer(table, offer));
            if (declined) {
                table.decline();
            } else {
                table.game.tapButton(offer.buy);
                table.game.advance(5);
                EXPECT_FALSE(GameUI::GetInstance().isDecided());
                table.closeShop();
            }
            EXPECT_FALSE(table.player.waitForResult());
            EXPECT_EQ(table.gems(), gems);
            EXPECT_THAT(table.events("consume"), IsEmpty());
            EXPECT_EQ(table.events("play").size(), 1u);
        }
    }
}

TEST(RescueTest, ARestoreThatMeetsTheLastGoalWinsAtOnce) {
    // The first star needs just 40 points, so the boxed treasure above the tapped corner is the
    // goal that stays open. Once restored it meets that goal, and the level must be won although
    // moves are left.
    LevelDraft draft = refillLevel(5, {40, 50'000, 60'000});
    draft.lines[7][0] = treasure::layerCode(treasure::Box0Type) + treasure::PetType;
    draft.treasures = 1;
    Table table(draft, {.maxLevel = kLevel, .gems = 50});
    table.player.tapBooster(data::GoodsId::kWand);
    table.player.play({8, 0});
    ASSERT_TRUE(table.game.waitForPanel<GameRetrievePanel>());
    table.game.tapButton("恢复");
    EXPECT_TRUE(table.player.waitForResult());
}

TEST(RescueTest, GoodsThatTheDataFileLacksAreNotOffered) {
    // The start is held back because the edited data file has to be in the storage folder before
    // the game runs.
    support::GameHarness game({.maxLevel = kLevel, .gems = 50}, {.startAtOnce = false});
    pugi::xml_document infos;
    ASSERT_TRUE(infos.load_file((game.folders().application / "res/xml/infos_enUS.xml").c_str()));
    // `select_nodes` gathers its matches before the loop begins, so rows can be removed inside it.
    for (const auto& row : infos.select_nodes("/*/goods/*[@id=17 or @id=135]"))
        row.parent().remove_child(row.node());
    std::ostringstream text;
    infos.save(text);
    support::writeFile(game.folders().storage / "infos_enUS.xml", text.str());
    game.start();

    support::LevelPlayer player(game);
    player.enter(kLevel, refillLevel(1, {900, 1000, 2000}));
    EXPECT_EQ(ItemBar::getInstance().getItemsNum(), 2);
    player.play({8, 0});
    // The 50 gems could pay for moves, but with the goods gone the level is lost without an offer.
    EXPECT_FALSE(player.waitForResult());
}

TEST(RescueTest, ABoosterFreesAStuckBoard) {
    // A hammer costs 2 gems, so this purse pays for exactly one.
    Table table(stuckBoard(), {.maxLevel = kLevel, .gems = 2});
    table.player.play({8, 0});
    ASSERT_TRUE(table.game.waitForPanel<FailUseItemPanel>());
    table.player.tapBooster(kHammer);
    table.game.waitForNoPanel();
    // The second tap puts the hammer away unused. The board is still stuck, so the panel returns,
    // and nothing may have been charged, or the third tap could not be paid for.
    table.player.tapBooster(kHammer);
    ASSERT_TRUE(table.game.waitForPanel<FailUseItemPanel>());

    table.player.tapBooster(kHammer);
    table.game.waitForNoPanel();
    table.player.play({8, 0});
    EXPECT_TRUE(table.player.waitForResult());
    EXPECT_EQ(table.gems(), 0);
}

TEST(RescueTest, AStuckBoardAsksForABoosterAgainWhenItIsResumed) {
    support::GameHarness game({.maxLevel = kLevel, .gems = 2});
    support::LevelPlayer player(game);
    player.enter(kLevel, stuckBoard());
    player.play({8, 0});
    ASSERT_TRUE(game.waitForPanel<FailUseItemPanel>());

    // Hidden before the kill so that the level is stored with its stuck board.
    game.setActive(false);
    game.kill();
    game.start();
    game.toMap();
    player.waitForStart();
    EXPECT_TRUE(game.waitForPanel<FailUseItemPanel>());
    player.tapBooster(kHammer);
    game.waitForNoPanel();
    player.play({8, 0});
    EXPECT_TRUE(player.waitForResult());
}

TEST(RescueTest, AnUnaffordableBoosterOnAStuckBoardLosesWhenTheShopCloses) {
    Table table(stuckBoard());
    table.player.play({8, 0});
    table.game.waitForPanel<FailUseItemPanel>();
    table.player.tapBooster(kHammer);
    table.closeShop();
    EXPECT_FALSE(table.player.waitForResult());
}

TEST(RescueTest, AStuckBoardWithoutSlotsWaitsOnlyForAGaugeThatCanHelp) {
    for (const int item : {kHammer, data::GoodsId::kTorch, 0}) {
        SCOPED_TRACE(item);
        LevelDraft draft = stuckBoard();
        draft.superItem = {item, 40};
        // With level 4 as the highest reached the bar has no slots, which leaves the gauge; the 40
        // points of the first pair fill it.
        Table table(draft, {.maxLevel = 4});
        table.player.play({8, 0});
        table.game.advance(1);
        // The hammer can free the board, so the level waits for it. With the torch or 0 it is
        // decided within the second.
        ASSERT_EQ(GameUI::GetInstance().isDecided(), item != kHammer);
        if (item == kHammer) {
            table.player.tapGauge();
            table.player.play({8, 0});
        }
        EXPECT_EQ(table.player.waitForResult(), item == kHammer);
    }
}

}  // namespace
}  // namespace level

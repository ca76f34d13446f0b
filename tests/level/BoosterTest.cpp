/*
 * Plays boosters on small boards and checks what a pick, a use, a refusal or a cancel does to
 * gems, stock, board and logged events. A tap on the bar or the gauge puts an item in hand, a tap
 * on the board spends it, and payment comes with the use, not with the pick. A Table sets up the
 * save and the level, its player makes the taps, and the game has to be advanced before effects
 * that take time can be read.
 */
#include <fmt/format.h>

#include "data/tables/Goods.h"
#include "level/Table.h"
#include "level/boosters/FreeBar.h"
#include "level/boosters/IBar_Item.h"
#include "level/boosters/ItemBar.h"
#include "level/boosters/MouseItem.h"
#include "level/hud/RewardScore.h"
#include "meta/topbar/TopBar.h"
#include "runtime/device/Alerts.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/store/LocalStore.h"
#include "support/TutorialGame.h"

namespace level {
namespace {

using namespace data::GoodsId;

/// With vines, a cobweb, a stone at {6, 0}, and pairs enough to stay playable.
LevelDraft mixedBoard() {
    return {.lines = {{133, 257, 8, 131, 4, 8, 2, 2, 2},
                      {16, 4, 16, 8, 16, 4, 1, 1, 1},
                      {4, 16, 8, 4, 8, 16, 2, 2, 2}},
            .stars = kOutOfReach};
}

// The rules and the item shown at the pointer hold the pick separately, so both are asked.
bool isPicked() {
    return GameUI::Core().CurrentUseItem() && GameUI::GetInstance().getMouseItem().isShowing();
}

void expectNothingPicked() {
    EXPECT_FALSE(GameUI::Core().CurrentUseItem());
    EXPECT_FALSE(GameUI::GetInstance().getMouseItem().isShowing());
    EXPECT_TRUE(meta::TopBar::getInstanse().touchable());
}

TEST(BoosterTest, EachIsChargedOnceWhenUsedFromStockAndThenInGems) {
    const struct {
        int id;
        int price;
    } boosters[] = {{kHammer, 2}, {kBomb, 4}, {kWand, 6}, {kTorch, 6}, {kSpider, 4}, {kCube, 4}};
    for (const auto [id, price] : boosters) {
        for (const int stock : {2, 0}) {
            SCOPED_TRACE(testing::Message() << id << " with a stock of " << stock);
            // The gems just cover the price: a hammer with a stock of 2 ends at 2 gems and a stock
            // of 1, one without stock at 0 gems.
            Table table(mixedBoard(), {.maxLevel = kLevel, .gems = price, .items = {{id, stock}}});
            const auto before = table.rules().getGameData().data;
            table.player.tapBooster(id);
            ASSERT_TRUE(isPicked());
            EXPECT_EQ(table.gems(), price);
            EXPECT_EQ(data::user().getUserItemCount(id), stock);

            // The torch and the spider go off from the pick itself and need no cell.
            if (id != kTorch && id != kSpider) table.player.tapCell({7, 1});
            table.game.advance(4);
            expectNothingPicked();
            EXPECT_NE(table.rules().getGameData().data, before);
            EXPECT_EQ(table.gems(), stock > 0 ? price : 0);
            EXPECT_EQ(data::user().getUserItemCount(id), stock > 0 ? 1 : 0);
            // A use from stock is logged as type -1 with no cash, a purchase as type 1 with its
            // price in gems.
            EXPECT_THAT(table.events("consume"),
                        ElementsAre(StartsWith(fmt::format("type={}&itemId={}&coins=0&cash={}&",
                                                           stock > 0 ? -1 : 1, id, stock > 0 ? 0 : price))));
            // After their use these two slots are unavailable, even with one left in stock.
            EXPECT_EQ(ItemBar::getInstance().slotOf(id)->isAvailable(), id != kTorch && id != kSpider);
        }
    }
}

TEST(BoosterTest, ARefusalAPutBackAndASwitchCostNothing) {
    Table table(mixedBoard(), {.maxLevel = kLevel, .gems = 20, .items = {{kCube, 1}}});
    const auto before = table.rules().getGameData().data;
    table.player.tapBooster(kCube);
    // The stone refuses the cube, which stays in hand for another cell.
    table.player.play({6, 0});
    EXPECT_TRUE(isPicked());

    table.player.tapBooster(kWand);
    EXPECT_EQ(GameUI::Core().CurrentUseItem()->ItemID, kWand);
    EXPECT_EQ(ItemBar::getInstance().slotOf(kCube)->alpha(), 1);
    table.game.tap({15, 950});  // the shelf, under the first column
    // The tap on the shelf leaves the wand in hand, so this second tap on its slot puts it back.
    // Had the shelf dropped it, this tap would pick it again.
    table.player.tapBooster(kWand);
    table.game.advance(2);

    expectNothingPicked();
    EXPECT_EQ(table.rules().getGameData().data, before);
    EXPECT_EQ(table.gems(), 20);
    EXPECT_EQ(data::user().getUserItemCount(kCube), 1);
    EXPECT_THAT(table.events("consume"), IsEmpty());
}

/// Fills the player's store up to its bound, so that the next write that adds to it is refused.
void fillStoreToItsBound() {
    // Each x adds one byte, so the padding is the bound less the present file size. The flush must
    // still succeed, as the file then ends at the bound and not past it.
    data::Storage::loadUserdata().nk.append(
        rt::LocalStore::kMostBytes - std::filesystem::file_size(rt::storagePath("Quillmarsh1.save")), 'x');
    ASSERT_TRUE(data::Storage::flush());
}

TEST(BoosterTest, APaymentThatTheStoreRefusesForSizeIsToldOfOnTheBoard) {
    const struct {
        const char* when;
        std::function<void(Table&)> fill;
    } cases[] = {
        {"the first refusal", [](Table&) { fillStoreToItsBound(); }},
        {"after a refusal that was told of, and a write that went through",
         [](Table& table) {
             std::string& nickname = data::Storage::loadUserdata().nk;
             const std::string kept = nickname;
             nickname.append(rt::LocalStore::kMostBytes, 'x');
             EXPECT_FALSE(data::Storage::flush());
             ASSERT_TRUE(rt::Alerts::getInstance().showing());
             table.game.answerAlert(false);
             // Putting the name back lets a write through, which this case needs before the store
             // is filled again: the next refusal must raise an alert of its own.
             nickname = kept;
             ASSERT_TRUE(data::Storage::flush());
             fillStoreToItsBound();
         }},
    };
    for (const auto& [when, fill] : cases) {
        SCOPED_TRACE(when);
        Table table(mixedBoard(), {.maxLevel = kLevel, .gems = 10});
        // The payment's write adds the level's snapshot, which takes the store past its bound.
        fill(table);
        table.game.log().clear();
        table.player.tapBooster(kHammer);
        table.player.tapCell({7, 1});
        table.game.advance(4);
        EXPECT_TRUE(table.game.logged("more than a store may hold"));
        const rt::Alert* shown = rt::Alerts::getInstance().showing();
        EXPECT_EQ(shown ? shown->title : "", "无法保存进度");
        EXPECT_EQ(table.gems(), 8) << "play goes on from memory";
    }
}

TEST(BoosterTest, TooFewGemsOpenTheShopAndPlayGoesOn) {
    Table table(mixedBoard(), {.maxLevel = kLevel, .gems = 3});
    table.player.tapBooster(kHammer);
    // Three gems pay for the hammer at 2 but not for the bomb at 4, and the failed switch leaves
    // the hammer out of hand too.
    table.player.tapBooster(kBomb);
    expectNothingPicked();
    table.closeShop();
    table.game.waitForNoPanel();
    table.player.play({8, 8});
    // A group scores ten times the square of its size, so three blocks give 90.
    EXPECT_EQ(table.rules().Score(), 90);
}

TEST(BoosterTest, TheTutorialLendsOnePickAndNoMore) {
    Table table({.lines = Lines{{1, 1}} + chequered(2)}, {.maxLevel = 5, .gems = 1});
    EXPECT_EQ(ItemBar::getInstance().getItemsNum(), 1);
    // One gem is below the hammer's price of 2, so this pick can come only from the loan.
    table.player.tapBooster(kHammer);
    table.player.play({8, 4});
    EXPECT_EQ(table.rules().EraseBlock(), 1);
    EXPECT_EQ(table.gems(), 1);

    table.player.tapBooster(kHammer);
    expectNothingPicked();
    EXPECT_TRUE(table.game.waitForPanel<shop::BuyGemsPanel>());
}

TEST(BoosterTest, TheFullGaugeGivesItsItemOnceForFree) {
    LevelDraft draft = mixedBoard();
    // The gauge fills at 180 points, two groups of three at 90 each, so the first tap on it does
    // nothing.
    draft.superItem = {kHammer, 180};
    Table table(draft, {.maxLevel = kLevel, .gems = 10, .items = {{kHammer, 1}}});
    table.player.play({8, 8});
    table.player.tapGauge();
    expectNothingPicked();

    table.player.play({8, 8});
    ASSERT_TRUE(FreeBar::getInstance().getEnable());
    table.player.tapGauge();
    table.player.tapBooster(kHammer);
    // The same hammer taken from the bar replaces the free one in hand, and the next tap on the
    // gauge swaps it back.
    EXPECT_FALSE(GameUI::Core().CurrentUseItem()->IsFree);
    table.player.tapGauge();
    table.player.play({8, 0});

    EXPECT_EQ(table.rules().EraseBlock(), 7);
    EXPECT_FALSE(FreeBar::getInstance().getEnable());
    EXPECT_LT(table.rules().SuperItemScore(), 180);
    EXPECT_EQ(table.gems(), 10);
    EXPECT_EQ(data::user().getUserItemCount(kHammer), 1);
    EXPECT_THAT(table.events("consume"), IsEmpty());

    GameUI::GetInstance().showGameResultPanelByResult(treasure::GameStateType::QuitGame);
    table.player.waitForResult();
    // The free item leaves no consume event but counts as used in the play event.
    EXPECT_THAT(table.events("play"), ElementsAre(HasSubstr("used_consumables=1&")));
}

/// The square that takes the gauge's touches, made before any of its other parts.
const rt::Node& gaugeSquare(const support::Harness& game) {
    return *game.findAll<rt::Quad>(&FreeBar::getInstance()).front();
}

TEST(BoosterTest, ASlotOrTheGaugeIsPickedByAReleaseWithinReachOfIt) {
    LevelDraft draft = mixedBoard();
    draft.superItem = {kHammer, 180};
    Table table(draft, {.maxLevel = kLevel, .gems = 10, .items = {{kBomb, 1}}});
    table.player.play({8, 8});
    table.player.play({8, 8});
    ASSERT_TRUE(FreeBar::getInstance().getEnable());
    const struct {
        const char* name;
        rt::Rect area;
    } controls[] = {{"a slot", ItemBar::getInstance().slotOf(kBomb)->getBounds(nullptr)},
                    {"the gauge", gaugeSquare(table.game).getBounds(nullptr)}};
    for (const auto& [name, area] : controls) {
        for (const double past : {8.0, 40.0, 60.0}) {
            SCOPED_TRACE(testing::Message() << name << ", released " << past << " px above it");
            table.game.press(area.center());
            // The press lands in the middle and the release above the top edge. A release outside
            // the area still picks as long as it is no farther off than kReach.
            table.game.release({area.center().x, area.y - past});
            table.game.advance(0.1);
            EXPECT_EQ(isPicked(), past <= rt::Touch::kReach);
            if (isPicked()) table.game.tap(area.center());  // put it back
            table.game.advance(0.1);
            expectNothingPicked();
        }
    }
}

TEST(BoosterTest, TheGaugeLessonLendsNothingOnceItIsOver) {
    support::TutorialGame game({.maxLevel = kLevel, .gems = 10, .items = {{kHammer, 2}}});
    game.begin(3);
    // The lesson's aim points at a cell that is empty by then, so the lesson ends with the gauge's step.
    game.addSteps(R"(<item id="42" trigger="1"><layer/><layer tp="2" rects="272,205,90,90"/></item>)");
    game.doStep();
    game.playUntilStep();
    ASSERT_EQ(game.step(), FreeBar::kFullStep);
    game.doStep();
    ASSERT_EQ(game.step(), 0);

    support::LevelPlayer player(game);
    // Taps a plain block with what is in hand, after picking itemId unless it is 0, and expects
    // the hand to be empty afterwards. The block is searched for on each call, as the use before
    // it changed the board.
    const auto useOn = [&](int itemId) {
        if (itemId != 0) player.tapBooster(itemId);
        const treasure::UnitPtr block = GameUI::Core().MapData().FindUnit(treasure::IsBasicUnit);
        ASSERT_TRUE(block);
        game.tapAndWait(player.at(block->cell()));
        EXPECT_FALSE(GameUI::Core().CurrentUseItem());
    };
    useOn(0);  // the gauge's drill, in hand since its step
    useOn(kHammer);
    EXPECT_EQ(data::user().getUserItemCount(kHammer), 1);
    EXPECT_EQ(Table::gems(), 10);
}

TEST(BoosterTest, AnOfferTheBonusOrAResultDropsThePickedBooster) {
    const struct {
        const char* next;
        // With one move to play, a pair scores 40: short of 900 it brings the offer, at a
        // threshold of 40 the result. Three blocks clear the last board for the bonus.
        LevelDraft draft;
    } cases[] = {{"the moves offer", refillLevel(1, {900, 1000, 2000})},
                 {"the result", refillLevel(1, {40, 1000, 2000})},
                 {"the clearance bonus", {.lines = {{1, 1, 1}}, .stars = {40, 1000, 90'000}}}};
    for (const auto& [next, draft] : cases) {
        SCOPED_TRACE(next);
        Table table(draft, {.maxLevel = kLevel, .gems = 10});
        table.player.tapCell({8, 0});
        table.player.tapBooster(kHammer);
        ASSERT_TRUE(isPicked());
        table.player.waitUntilSettled();
        ASSERT_TRUE(
            table.game.advanceUntil([&] { return Table::topPanel() || table.game.find<RewardScore>(); }));
        EXPECT_FALSE(GameUI::Core().CurrentUseItem());
        EXPECT_FALSE(GameUI::GetInstance().getMouseItem().isShowing());
        EXPECT_FALSE(table.game.find("BlockBuster"));
        EXPECT_EQ(table.gems(), 10);
    }
}

}  // namespace
}  // namespace level

/*
 * Wins or loses a short level and follows the ways out of the result dialog: the next level, a
 * retry, the way back to the map and the panels that may come after it. The tests set the highest
 * level, the lives and the stars beforehand, since these decide which buttons stand in the dialog
 * and whether a start can be paid for.
 */
#include <fmt/format.h>

#include "data/save/SaveRecords.h"
#include "level/Table.h"
#include "meta/gate/UnlockBlockPanel.h"
#include "shop/gems/FirstPayPanel.h"
#include "shop/lives/AddLifePanel.h"
#include "toolkit/factory/ConstUIValue.h"
#include "toolkit/panel/TiShiUI.h"

namespace level {
namespace {

LevelDraft wonWith(int stars) {
    // Clearing the pair scores 40 and the rest comes from the clearance bonus, which passes 300
    // but not 90,000. A count other than 3 therefore gives two stars.
    return {.lines = {{1, 1}}, .stars = {100, 200, stars == 3 ? 300 : 90'000}};
}

int highest() {
    return data::user().getMaxLevel();
}

TEST(EndPanelTest, NextSpendsALifeAndUnlocksTheLevelBehindAnOpenGate) {
    Table table(wonWith(2),
                {.maxLevel = 40, .lives = 5, .edit = [](auto& save) { save.localData.passBlock = true; }});
    table.player.write(41, wonWith(2));
    ASSERT_TRUE(table.player.playToResult());
    // Winning level 40 does not raise the highest level by itself. Next does, while the win on 41
    // below raises it at once.
    EXPECT_EQ(highest(), 40);

    table.game.tapButton("下一关");
    table.player.waitForStart();
    EXPECT_EQ(app::mainValue().SELECTED_LEVEL(), 41);
    EXPECT_EQ(highest(), 41);
    EXPECT_EQ(table.lives(), 4);
    ASSERT_TRUE(table.player.playToResult());
    EXPECT_EQ(highest(), 42);
}

TEST(EndPanelTest, TheLifeOfThreeStarsPaysForTheNextLevel) {
    Table table(wonWith(3), {.maxLevel = kLevel});
    // The three-star win gives one life back and the start of the next level takes it, so the
    // count ends at 0.
    data::user().setCurrentLife(0);
    ASSERT_TRUE(table.player.playToResult());
    EXPECT_FALSE(table.game.find("再试一次"));
    table.game.tapButton("下一关");
    table.player.waitForStart();
    EXPECT_EQ(app::mainValue().SELECTED_LEVEL(), kLevel + 1);
    EXPECT_EQ(highest(), kLevel + 1);
    EXPECT_EQ(table.lives(), 0);
}

TEST(EndPanelTest, WithoutALifeNothingStartsAndNoUnlockIsLeftPending) {
    for (const char* button : {"再试一次", "下一关"}) {
        Table table(wonWith(2), {.maxLevel = kLevel});
        data::user().setCurrentLife(0);
        ASSERT_TRUE(table.player.playToResult());
        table.game.tapButton(button);
        EXPECT_TRUE(table.game.waitForPanel<shop::AddLifePanel>());
        EXPECT_EQ(app::mainValue().SELECTED_LEVEL(), kLevel);
        EXPECT_FALSE(app::mainValue().GAME_HASNEWLEVEL);
    }
}

TEST(EndPanelTest, TheLastLevelOfARegionLeadsBackToItsGate) {
    Table table(wonWith(2), {.maxLevel = 20});
    ASSERT_TRUE(table.player.playToResult());
    EXPECT_FALSE(table.game.find("下一关"));
    table.game.tapButton("返回");
    EXPECT_TRUE(table.game.waitForPanel<meta::UnlockBlockPanel>());
    EXPECT_EQ(highest(), 20);
    EXPECT_EQ(app::mainValue().CURRENT_SCENE, app::MainValue::MAP_SCENE);
}

TEST(EndPanelTest, WhereNoGateStandsTheOtherFollowUpsRun) {
    // With 21 as the highest level, the gate behind level 20 is already open; at 320 no next level
    // is offered.
    for (const auto& [highestLevel, played] : {std::pair{21, 20}, std::pair{320, 320}}) {
        Table table(wonWith(2), {.maxLevel = highestLevel}, played);
        ASSERT_TRUE(table.player.playToResult());
        EXPECT_EQ(table.game.find("下一关") != nullptr, played != 320);
        toolkit::TiShiUI::setNEED_SHOWLIBAO(true);
        table.closeDialog();
        EXPECT_TRUE(table.game.waitForPanel<toolkit::TiShiUI>());
    }
}

TEST(EndPanelTest, FinishingLevel19BringsTheFirstPurchaseOffer) {
    Table table(wonWith(2), {.maxLevel = 19});
    ASSERT_TRUE(table.player.playToResult());
    // The flag is static and the test above sets it. Cleared, it cannot bring its own panel in
    // place of the offer.
    toolkit::TiShiUI::setNEED_SHOWLIBAO(false);
    table.closeDialog();
    EXPECT_TRUE(table.game.waitForPanel<shop::FirstPayPanel>());
}

TEST(EndPanelTest, ALossLeadsOnlyItsFirstTwoGoalsWithAnIcon) {
    Table table({.lines = {{treasure::PetType, 1, 1}, {2, 4, 8}}, .treasures = 1, .clearPercent = 90});
    // Quitting before a move leaves the three goals unmet, hence three red marks but two leading
    // icons.
    GameUI::GetInstance().showGameResultPanelByResult(treasure::GameStateType::QuitGame);
    table.player.waitForResult();
    rt::Node* dialog = &EndPanel::getInstance();
    const auto named = [&](std::string_view name) {
        // The search starts at the dialog, so icons elsewhere on the screen do not count.
        return table.game.findNodes([name](rt::Node& node) { return node.name() == name; }, dialog).size();
    };
    // Score, cleared blocks, then treasures.
    EXPECT_EQ(named(fmt::format("icon {}", toolkit::ICON_COLLECT)), 2);
    EXPECT_EQ(named(fmt::format("icon {}", toolkit::ICON_HUANGGUAN)), 0);
    EXPECT_EQ(named(fmt::format("icon {}", toolkit::ICON_RED_CHA)), 3);
}

TEST(EndPanelTest, TheBestScoreOfAWinRecedes) {
    Table table(wonWith(2));
    ASSERT_TRUE(table.player.playToResult());
    const auto lines = table.game.findNodes(
        [](rt::Node& node) { return node.name().starts_with("历史最高:"); }, &EndPanel::getInstance());
    ASSERT_EQ(lines.size(), 1);
    const rt::Node* best = lines.front();
    EXPECT_DOUBLE_EQ(best->scaleX(), 0.72);
    EXPECT_DOUBLE_EQ(best->alpha(), 0.45);
}

}  // namespace
}  // namespace level

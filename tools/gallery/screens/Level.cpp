// A level on screen: the displays around the board, the rescues and the results.
#include "Gallery.h"
#include "app/MainValue.h"
#include "app/ui/PanelManager.h"
#include "level/goals/GameConditionPanel.h"
#include "level/goals/ShowCurrentPanel.h"
#include "level/hud/RewardScore.h"
#include "level/rescue/FailUseItemPanel.h"
#include "level/rescue/GameRetrievePanel.h"
#include "level/rescue/MovesPanel.h"
#include "level/result/EndPanelBottomBar.h"
#include "level/screen/GameUI.h"
#include "runtime/display/Stage.h"
#include "support/LevelPlayer.h"

namespace {

using level::GameUI;
using support::LevelDraft;
using treasure::GameStateType;

// The number the harness uses as the player's maximum level and the one that is entered, unless a
// screen passes its own.
constexpr int kLevel = 58;

// One draft with several goals at once: star scores, three treasures and 70 percent to clear. A
// single board can then show all of those displays together, and level_cards quotes the same 1000
// points and three treasures.
LevelDraft everyGoal() {
    return {.lines = {{0, 0, 132, 0, 0, 0, 132, 0, 0},
                      {0, 4, 4, 2, 0, 8, 8, 16, 0},
                      {1, 4, 2, 2, 16, 8, 1, 16, 16},
                      {1, 1, 131, 2, 16, 16, 1, 4, 4},
                      {8, 264, 264, 4, 4, 258, 258, 2, 4},
                      {8, 8, 1, 133, 4, 1, 2, 2, 2},
                      {2, 16, 1, 1, 1, 8, 132, 8, 8},
                      {2, 2, 16, 16, 8, 8, 4, 4, 4}},
            .stars = {1000, 3000, 5000},
            .treasures = 3,
            .clearPercent = 70,
            .superItem = {139, 300}};
}

// A game already inside a level. The number serves twice, as the player's maximum level and as the
// level to enter, so the level entered is the newest one the save has reached. The stock holds two
// of item 129 and twelve of item 1024.
struct Table {
    explicit Table(const LevelDraft& draft = everyGoal(), support::HarnessOptions options = {},
                   int number = kLevel)
        : game({.maxLevel = number, .gems = 30, .lives = 5, .items = {{129, 2}, {1024, 12}}},
               std::move(options)) {
        // Entering happens in the constructor body, when both members exist, so a screen can
        // photograph or play as soon as it has a Table.
        player.enter(number, draft);
    }

    // Must stay declared before player, which is built from a reference to it. Members are
    // constructed in this order and destroyed in reverse.
    support::GameHarness game;
    support::LevelPlayer player{game};
};

}  // namespace

// The pictures follow one game: each step acts on the board the earlier steps left, so moving a
// tap or a play changes the later pictures too.
GALLERY_SCREEN(level_hud) {
    Table table;
    album.save(table.game, "start");
    table.player.tapCell({8, 7});
    // Short on purpose: the picture comes before waitUntilSettled, while the effects of the tap
    // can still be on screen.
    table.game.advance(0.25);
    album.save(table.game, "points");
    table.player.waitUntilSettled();
    table.game.advance(0.25);
    album.save(table.game, "treasure");
    table.player.play({7, 3});
    table.player.play({8, 0});
    table.game.advance(1);
    album.save(table.game, "gauge");
    // Takes one of the two 129 items that Table puts in the stock, so the picked state has
    // something to pick.
    table.player.tapBooster(129);
    table.game.advance(0.5);
    album.save(table.game, "picked");
    // Two hovers on neighbouring cells make the pointer move across the board with the booster in
    // hand, from column 3 to column 4.
    for (const int column : {3, 4}) table.game.hover(table.player.at({6, column}));
    table.game.advance(0.5);
    album.save(table.game, "aiming");
}

GALLERY_SCREEN(level_shapes) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{768, 1024}}) {
        // The screen size is a construction option, so each size needs its own Table. Width alone
        // names the picture, which works while no two sizes share a width.
        Table table(everyGoal(), {.width = width, .height = height});
        album.save(table.game, std::to_string(width));
    }
}

GALLERY_SCREEN(level_bombs) {
    Table table({.lines = std::vector(9, std::vector{7, 7, 7, 7, 7, 7, 7, 7, 7}),
                 .stars = {500, 9000, 30'000},
                 .moves = 12,
                 .refillColours = {1, 2, 4},
                 .superItem = {135, 2000}},
                {}, 19);
    album.save(table.game, "start");
    table.player.playWithBot();
    // The two pictures belong to one animation: the first is 0.4 s after the bot's play returns,
    // the second 1.15 s after it.
    table.game.advance(0.4);
    album.save(table.game, "flying");
    table.game.advance(0.75);
    album.save(table.game, "landed");
}

GALLERY_SCREEN(level_offers) {
    Table table;
    auto& panels = app::PanelManager::getInstance();
    // Lets a panel open for a second, photographs it and then resets the manager, so that the next
    // panel does not wait behind this one.
    const auto save = [&](const char* state) {
        table.game.advance(1);
        album.save(table.game, state);
        panels.reset();
    };
    panels.addMovesPanel({});
    save("moves");
    panels.addRetrievePanel(GameStateType::TooManyBlockLeft, {}, {});
    save("blocks");
    panels.addRetrievePanel(GameStateType::TooManyPetLeft, {}, {});
    save("treasures");
    GameUI::GetInstance().onShowFailUseItemUI();
    // Adds to the second inside save, so this picture is taken 1.25 s after the call above.
    table.game.advance(0.25);
    save("stuck");
}

GALLERY_SCREEN(level_win) {
    struct Win {
        const char* name;
        int level;
        int thirdStar;
    };
    // The draft and the opening move are the same in all three cases. Only the third star's score
    // and the level number differ: 60'000 against 7000, and 60 as a multiple of the twenty levels
    // in a region.
    for (const Win win :
         {Win{"two-stars", kLevel, 60'000}, Win{"three-stars", kLevel, 7000}, Win{"gate", 60, 7000}}) {
        Table table({.lines = {{1, 1, 1, 1, 1, 1, 2, 4, 8}, {1, 1, 1, 1, 1, 1, 4, 8, 2}},
                     .stars = {100, 3000, win.thirdStar}},
                    {}, win.level);
        table.player.play({8, 0});
        // True for the 60'000 case alone, since 7000 is not above 7000. The bonus and animation
        // pictures are therefore taken once, at 1.15 s and 3.35 s after the move.
        if (win.thirdStar > 7000) {
            table.game.advance(1.15);
            album.save(table.game, "bonus");
            table.game.advance(2.2);
            album.save(table.game, "animation");
        }
        table.player.waitForResult();
        table.game.advance(2);
        album.save(table.game, win.name);
    }
}

GALLERY_SCREEN(level_loss) {
    Table table;
    table.player.play({8, 7});
    // Asks for the result directly after one move, so the loss does not depend on playing the
    // level to its end.
    GameUI::GetInstance().showGameResultPanelByResult(GameStateType::QuitGame);
    table.game.advance(1.3);
    album.save(table.game, "animation");
    table.player.waitForResult();
    album.save(table.game, "dialog");
}

GALLERY_SCREEN(level_cards) {
    Table table;
    // Settles first, so that seconds counts from a quiet screen, and resets the manager afterwards
    // to leave room for the next card.
    const auto save = [&](const char* state, double seconds) {
        table.game.settle();
        table.game.advance(seconds);
        album.save(table.game, state);
        app::PanelManager::getInstance().reset();
    };
    level::GameConditionPanel::getInstance().initData();
    level::GameConditionPanel::getInstance().addToShowList();
    save("goals", 0.8);

    auto& progress = level::ShowCurrentPanel::getInstance();
    // The panel gets a pointer to the running level's core before initData and before it is shown,
    // so table has to stay alive while the panel is in use.
    progress.setData(&GameUI::Core());
    progress.initData();
    progress.addToShowList();
    save("progress", 1.2);

    // The strip goes straight onto the stage and not through the panel manager, so it shares the
    // last picture with the panel added below.
    const auto strip = rt::stage().add<level::EndPanelBottomBar>();
    strip->setData({"未能获得1000分", "未能收集3个宝藏"});
    strip->setPosition(98, 820);
    app::PanelManager::getInstance().addFristCompletePanel();
    save("welcome", 0);
}

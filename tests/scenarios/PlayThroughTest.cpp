/*
 * Plays one new save from the splash to level 21 and checks the progress that is left behind. The
 * test body keeps the level counter and decides what follows each result, while NewPlayer, working
 * on the same TutorialGame, finds map marks, plays levels and answers dialogs. Its void helpers
 * use fatal assertions, which leave only the helper itself, so the main loop looks for a fatal
 * failure before each round. A lost level is replayed without going back to the map.
 */
#include <gmock/gmock.h>

#include "app/MainValue.h"
#include "app/ui/PanelManager.h"
#include "data/DataManager.h"
#include "data/levels/LevelDataManager.h"
#include "level/result/EndPanel.h"
#include "level/screen/GameUI.h"
#include "meta/gate/UnlockBlockPanel.h"
#include "meta/map/MapLevelMark.h"
#include "meta/start/StartPanel.h"
#include "support/LevelPlayer.h"
#include "support/TutorialGame.h"
#include "toolkit/Ui.h"
#include "toolkit/button/SpeBtn.h"
#include "toolkit/panel/Fwin.h"

namespace {

using app::PanelManager;
using level::GameUI;
using support::LevelPlayer;
using support::TutorialGame;
namespace ui = toolkit::ui;

constexpr int kLastLevel = 21;
constexpr int kRestartAfter = 10;
constexpr int kMostActions = 600;
constexpr double kPageDrag = 300;

/// A new player on a new save, who does everything by pointer.
class NewPlayer {
public:
    explicit NewPlayer(TutorialGame& game) : game_(game), player_(game) {}

    /// From the map: turns pages until the level's mark shows, taps it, then Play on the start panel.
    void openFromMap(int level) {
        closePanels();
        meta::MapLevelMark* mark = nullptr;
        // The mark is looked for before each drag, so a level on the page in view costs no page
        // turn. A level one page further on is missed once, then found after a single drag of 300
        // to the left.
        for (int page = 0; page < 3 && !(mark = markOf(level)); ++page) {
            const rt::Point middle{game_.options().width / 2.0, game_.options().height / 2.0};
            game_.drag(middle, {middle.x - kPageDrag, middle.y}, 8);
            game_.advance(1);
        }
        ASSERT_TRUE(mark) << "no open mark for level " << level;
        game_.tap(mark);
        ASSERT_TRUE(game_.waitForPanel<meta::StartPanel>());
        game_.tapButton(ui::tr("button_play"));
        player_.waitForStart();
    }

    /// Plays the running level out: the tutorial's steps through their holes, the rest as the bot would.
    /// Declines every offer. Tells whether the level was won.
    bool playLevel() {
        // The order of the branches matters: a tutorial step comes first because it takes touches
        // through its hole, then any panel is closed, and only a free board is left to the bot.
        // The cap of 600 actions ends a level that is never decided.
        for (int action = 0; action < kMostActions && !GameUI::GetInstance().isDecided(); ++action) {
            if (game_.step() != 0) {
                game_.doStep();
            } else if (PanelManager::getInstance().topPanel()) {
                closeTopPanel();
            } else if (!player_.playBotMove()) {
                break;
            }
        }
        return player_.waitForResult();
    }

    /// Taps the result dialog's button with this label, if it has one.
    bool tapResult(std::string_view key) {
        // False covers both a missing dialog and a dialog without this label. The test uses that
        // to choose between going straight to the next level and returning to the map.
        const auto* dialog = game_.find<level::EndPanel>();
        rt::Node* label = dialog ? game_.find(ui::tr(key), const_cast<level::EndPanel*>(dialog)) : nullptr;
        if (!label) return false;
        game_.tap(label);
        return true;
    }

    /// Opens the region gate, free with the stars or for gems.
    void openGate() {
        auto* gate = game_.waitForPanel<meta::UnlockBlockPanel>();
        ASSERT_TRUE(gate) << "no gate after the region's last level";
        // The label with two spaces between its characters is tried first, and the unspaced one is
        // tapped only when the gate does not have it.
        rt::Node* free = game_.find("解  锁", gate);
        game_.tap(free ? free : game_.find("解锁", gate));
        game_.settle();
    }

    /// Closes whatever the map or a level shows on top, by its close button.
    void closePanels() {
        // The limit of 10 keeps a panel that will not close from looping for ever.
        for (int panel = 0; panel < 10 && PanelManager::getInstance().topPanel(); ++panel) closeTopPanel();
    }

private:
    meta::MapLevelMark* markOf(int level) const {
        for (auto* mark : game_.findAll<meta::MapLevelMark>()) {
            // An inactive mark counts as not found, so a level that is still closed ends in the
            // caller's assertion.
            if (mark->getLevel() == level && mark->isActive()) return mark;
        }
        return nullptr;
    }

    void closeTopPanel() {
        game_.settle();
        // Read after settling, since the panel the caller saw may have closed by then.
        auto* top = PanelManager::getInstance().topPanel();
        if (!top) return;
        auto* frame = game_.find<toolkit::Fwin>(top);
        if (frame && frame->getCloseBtn() && frame->getCloseBtn()->visible()) {
            game_.tap(frame->getCloseBtn());
        } else if (auto* button = game_.find<toolkit::SpeBtn>(top)) {
            game_.tap(button);
        } else {
            FAIL() << "a panel with nothing to tap";
        }
        game_.settle();
    }

    TutorialGame& game_;
    LevelPlayer player_;
};

TEST(PlayThrough, ANewPlayerGoesFromTheSplashThroughTheTutorialAndTheFirstGate) {
    TutorialGame game;
    NewPlayer player(game);
    game.toMap();
    EXPECT_EQ(data::user().getMaxLevel(), 1);

    int level = 1;
    int losses = 0;
    bool restarted = false;
    player.openFromMap(level);
    // The limit counts losses over the whole run, not per level.
    while (!testing::Test::HasFatalFailure() && losses < 10) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        if (!player.playLevel()) {
            ++losses;
            ASSERT_TRUE(player.tapResult("button_replay"));
            LevelPlayer(game).waitForStart();
            continue;
        }
        EXPECT_GT(data::LevelDataManager::getInstence().getStarsByLevel(level), 0);
        if (level == kLastLevel) break;

        // After level 10 the game restarts instead of using the dialog, so opening level 11 shows
        // that the win was kept in the save.
        if (level == kRestartAfter && !restarted) {
            restarted = true;
            game.restartToMap();
            player.openFromMap(++level);
        } else if (player.tapResult("button_Next")) {
            ++level;
            LevelPlayer(game).waitForStart();
        } else {
            ASSERT_TRUE(player.tapResult("button_back"));
            game.settle();
            // Of the levels that get this far only 20 qualifies, as 21 has already left the loop.
            if (level % 20 == 0) player.openGate();
            player.openFromMap(++level);
        }
    }

    EXPECT_EQ(level, kLastLevel);
    EXPECT_GT(data::user().getMaxLevel(), kLastLevel);
    EXPECT_LT(losses, 10);
    for (int each = 1; each <= kLastLevel; ++each)
        EXPECT_GT(data::LevelDataManager::getInstence().getStarsByLevel(each), 0) << each;
    EXPECT_GE(data::user().getCurrentCash(), 0);
    // Every lesson of these levels was met once, in order.
    std::vector<int> lessons;
    // The comparison below is exact in order and number, so a step recorded twice, for instance by
    // replaying a lost lesson level, fails it.
    for (const support::Lesson& lesson : support::shippedLessons()) {
        if (lesson.level <= kLastLevel)
            lessons.insert(lessons.end(), lesson.steps.begin(), lesson.steps.end());
    }
    EXPECT_EQ(data::user().getFtueArray(), lessons);
}

}  // namespace

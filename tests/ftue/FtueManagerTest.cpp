/*
 * Plays tutorial steps in a running game and checks when they start, follow each other, end and
 * let touches through. controlFtue() shows a step and removeFtue() ends it, with an Ending that
 * decides about a follow-up. The manager is a single shared object that drops a start while a step
 * shows, so the tests clear each step before asking for the next. Steps come from the game's own
 * data, from addSteps() or from a downloaded file.
 */
#include "ftue/FtueManager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "support/TutorialGame.h"
#include "toolkit/factory/ConstUIValue.h"

namespace ftue {
namespace {

using testing::ElementsAre;

FtueManager& tutorial() {
    return FtueManager::getInstance();
}

TEST(FtueManagerTest, AStartIsLostWhileAStepShowsOrWhenThereIsNoSuchStep) {
    support::TutorialGame game;
    game.toTitle();
    game.addSteps(R"(<item id="0"><layer/><layer/></item>)");
    // Id 0 starts nothing although a step with that id has just been added.
    for (const int id : {0, -3, 7}) tutorial().controlFtue(id);
    tutorial().removeFtue();
    EXPECT_FALSE(tutorial().hasFTUE());

    tutorial().controlFtue(33);
    // Dropped, not queued: once step 33 is removed nothing shows, and the user's record holds 33
    // alone.
    tutorial().controlFtue(6);
    tutorial().removeFtue();
    EXPECT_FALSE(tutorial().hasFTUE());
    EXPECT_EQ(tutorial().getCurrentFtueId(), 33);
    EXPECT_EQ(tutorial().numChildren(), 0);
    EXPECT_THAT(data::user().getFtueArray(), ElementsAre(33));
}

TEST(FtueManagerTest, AFollowUpStartsOnlyWhenItCanBeDone) {
    support::TutorialGame game;
    game.toTitle();
    using enum Ending;
    // Each row is a step, how it ends and the step expected next, with 0 for none. Step 8 leads on
    // to 9 when its slot is tapped, but not when it is merely done.
    const std::tuple<int, Ending, int> cases[] = {
        {1, Done, 2},         {1, Covered, 0},  {8, SlotTapped, 9},   {8, Done, 0},        {8, Covered, 0},
        {10, SlotTapped, 11}, {16, Covered, 0}, {25, SlotTapped, 26}, {18, SlotTapped, 0}, {4, Done, 0}};
    for (const auto& [step, ending, next] : cases) {
        tutorial().controlFtue(step);
        tutorial().removeFtue(ending);
        // The current id outlives its step, so it means something only while hasFTUE() is true.
        EXPECT_EQ(tutorial().hasFTUE() ? tutorial().getCurrentFtueId() : 0, next) << step;
        // Clears a follow-up that did start. Otherwise the next row's start would be dropped.
        tutorial().removeFtue(Covered);
    }
}

TEST(FtueManagerTest, AStepMovesWithWhatItPointsAt) {
    struct Case {
        int width, height;
        rt::Point board, bar, gauge, top;
    };
    // The same four steps on a tall and a wide screen. Each points at a different part of the
    // layout, and its offset has to follow that part.
    for (const Case& screen : {Case{720, 1280, {0, 88}, {0, 177}, {0, 177}, {0, 0}},
                               Case{1024, 768, {320, 0}, {0, 0}, {640, 0}, {320, 0}}}) {
        support::TutorialGame game({}, {.width = screen.width, .height = screen.height});
        game.toTitle();
        for (const auto& [step, offset] :
             {std::pair{33, screen.board}, {8, screen.bar}, {4, screen.gauge}, {15, screen.top}}) {
            tutorial().controlFtue(step);
            EXPECT_EQ(tutorial().offset(), offset) << screen.width << " " << step;
            tutorial().removeFtue();
        }
    }
}

TEST(FtueManagerTest, TouchesOnTheLayerEndOnlyInformationStepsAndOnlyOnRelease) {
    support::TutorialGame game;
    game.toTitle();
    tutorial().controlFtue(33);
    const rt::Rect hole = tutorial().clickableRect();
    // right() and bottom() are the first coordinates past the hole, so these taps land on the
    // layer and must leave the step showing.
    for (const rt::Point onLayer :
         {rt::Point{hole.right(), hole.y + 9}, {hole.x + 9, hole.bottom()}, {300, 540}}) {
        game.tap(onLayer);
        EXPECT_TRUE(tutorial().isShowing(33));
    }

    // A touch that began on the step before does not count.
    game.press({20, 20});
    tutorial().removeFtue();
    tutorial().controlFtue(15);
    game.release({20, 20});
    game.press({20, 20});
    // The press alone must not end the step, so frames pass before the check. Only the release
    // that follows ends it.
    game.frames();
    EXPECT_TRUE(tutorial().isShowing(15));
    game.release({20, 20});
    game.frames();
    EXPECT_FALSE(tutorial().hasFTUE());

    // The OK button has no action of its own: it ends the step as any tap does.
    tutorial().controlFtue(3);
    game.tap(game.find("button " + std::to_string(toolkit::BTN_GREEN), &tutorial()));
    EXPECT_FALSE(tutorial().hasFTUE());
}

TEST(FtueManagerTest, TheVeilLightsItsShapeAndTheBlockerOpensItsBounds) {
    support::TutorialGame game;
    game.toTitle();
    // The middle and the corner of the box 200, 300, 276, 138, and a point far from it.
    constexpr rt::Point kProbes[] = {{338, 369}, {214, 314}, {600, 900}};
    // After the shape come two strings with one letter per probe: L for lit or D for dark, then
    // "+" where a touch passes or "-" where it is caught. For the circle, the corner probe is 124
    // across and 124 up from the centre, about 175 away and beyond the radius of 138. It is dark,
    // yet still open to touch because it lies within the circle's bounds.
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {R"(tp="0")", "LLL", "---"},
        {R"(tp="1" circles="338,438,138")", "LDD", "++-"},
        {R"(tp="2" rects="200,300,276,138")", "LLD", "++-"},
        {R"(tp="2" rects="-999999,-999999,1000500,2000000000")", "LLD", "++-"},
        {R"(tp="3" ellipses="200,300,276,138")", "LDD", "++-"},
        {R"(tp="4")", "DDD", "---"},
        {R"(tp="5" other="200,300;1,0,0,1|1,0,0")", "LDD", "---"},
        {R"(tp="9")", "DDD", "---"},
    };
    // Taken before any step shows. A pixel counts as lit when the veil leaves it equal to this
    // picture.
    const rt::Bitmap bare = game.screenshot();
    for (const auto& [shape, expectedLight, expectedTouches] : cases) {
        // Reuses id 50 for each shape, so a later definition has to replace the earlier one.
        game.addSteps(fmt::format(R"(<item id="50"><layer {0}/><layer {0}/></item>)", shape));
        tutorial().controlFtue(50);
        const rt::Bitmap veiled = game.screenshot();
        std::string light, touches;
        for (const rt::Point probe : kProbes) {
            const auto x = static_cast<int>(probe.x), y = static_cast<int>(probe.y);
            light += veiled.pixel(x, y) == bare.pixel(x, y) ? 'L' : 'D';
            touches += tutorial().hitTest(probe) ? '-' : '+';
        }
        EXPECT_EQ(light, expectedLight) << shape;
        EXPECT_EQ(touches, expectedTouches) << shape;
        tutorial().removeFtue();
    }
}

TEST(FtueManagerTest, ADownloadedFileWinsAtTheNextStartUnlessItIsDamaged) {
    support::TutorialGame game;
    game.toTitle();
    const rt::Path download = game.folders().storage / "ftue.xml";
    // Id 8 appears twice and the later entry counts, so level 200 is found and level 5 is not.
    support::writeFile(download, R"(<ftue><item id="8" level="5"><layer/><layer/></item>
                                          <item id="8" level="200"><layer/><layer/></item></ftue>)");
    // The file is picked up at a start, so writing it has no effect until the game restarts.
    game.restartToTitle();
    EXPECT_TRUE(tutorial().haveFtueByLv(200));
    EXPECT_FALSE(tutorial().haveFtueByLv(5));

    // One text is broken XML, the other is well formed with the wrong root. Both must fall back to
    // the built-in steps, which know level 5.
    for (const char* damaged : {"<ftue><item", "<html/>"}) {
        support::writeFile(download, damaged);
        game.restartToTitle();
        EXPECT_TRUE(tutorial().haveFtueByLv(5)) << damaged;
    }
}

}  // namespace
}  // namespace ftue

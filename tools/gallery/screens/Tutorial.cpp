/*
 * Saves pictures of tutorial steps to an album. Two of the screens run the lessons from
 * shippedLessons through showLesson, which plays to a step, lets it settle, saves it and only then
 * carries it out. The third adds hand-written layers to a game and starts them through the shared
 * FtueManager.
 */
#include <fmt/core.h>

#include "Gallery.h"
#include "ftue/FtueManager.h"
#include "support/TutorialGame.h"

namespace {

/// The finger is pressing by then.
constexpr double kPoseSeconds = 0.5;

void showLesson(const gallery::Album& album, const support::Lesson& lesson, int width, int height) {
    support::TutorialGame game({.maxLevel = lesson.level}, {.width = width, .height = height});
    game.begin(lesson.level);
    for (const int step : lesson.steps) {
        game.playUntilStep();
        game.advance(kPoseSeconds);
        // The padding keeps names in order: level 3, step 2 at 640 by 960 gives
        // "640x960-level03-step02".
        album.save(game, fmt::format("{}x{}-level{:02}-step{:02}", width, height, lesson.level, step));
        game.doStep();
    }
}

}  // namespace

GALLERY_SCREEN(tutorial) {
    for (const support::Lesson& lesson : support::shippedLessons()) showLesson(album, lesson, 640, 960);
}

GALLERY_SCREEN(tutorial_screens) {
    for (const support::Lesson& lesson : support::shippedLessons()) {
        // Ends at the first lesson above level 5, so a lower level listed after it would be left
        // out too.
        if (lesson.level > 5) break;
        showLesson(album, lesson, 720, 1280);
        showLesson(album, lesson, 1024, 768);
    }
}

GALLERY_SCREEN(tutorial_shapes) {
    support::TutorialGame game({.maxLevel = 2});
    game.begin(2);
    const std::pair<const char*, const char*> shapes[] = {
        {"ellipse",
         R"(tp="3" ellipses="30,250,580,170" text="三座沙塔上，各有一个宝藏！" dialogue="0,1;70,500")"},
        {"dark", R"(tp="4" text="准备好了吗？一起去寻宝吧！" dialogue="0,1;70,380")"},
        {"grid", R"(tp="5" other="78,352;0,1,1,0,1,1,0|0,1,0,0,0,1,0|0,1,0,1,0,1,0|1,0"
                    text="亮着的块块，都可以试试看！" dialogue="0,1;70,660")"},
    };
    auto& tutorial = ftue::FtueManager::getInstance();
    for (const auto& [name, layer] : shapes) {
        game.addSteps(fmt::format(R"(<item id="50"><layer {}/><layer/></item>)", layer));
        tutorial.controlFtue(50);
        album.save(game, name);
        // Each round reuses item id 50 and the same manager, so the shape just saved is taken down
        // first.
        tutorial.removeFtue();
    }
}

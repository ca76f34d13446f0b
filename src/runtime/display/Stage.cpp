/*
 * Keeps the size of a display tree's root, and finds the two stages through the Screen service,
 * which must be provided before either is asked for.
 */
#include "runtime/display/Stage.h"

#include "runtime/core/Scope.h"
#include "runtime/display/Screen.h"

namespace rt {

Stage::Stage(int width, int height) : stageWidth_(width), stageHeight_(height) {
    attached_ = true;
}

void Stage::resize(int width, int height) {
    stageWidth_ = width;
    stageHeight_ = height;
    dispatchEvent(Event(Event::RESIZE));
}

Stage& stage() {
    return service<Screen>().stage();
}

Stage& nativeStage() {
    return service<Screen>().nativeStage();
}

}  // namespace rt

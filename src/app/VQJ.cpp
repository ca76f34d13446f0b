/*
 * Brings up the native stage: once added to it, VQJ measures the screen, shows the splash and then
 * starts Main on the game's own stage. The splash leaves when its time is over and the title
 * screen exists, so both endSplash and LoadingManager ask for its removal and the later request
 * succeeds.
 */
#include "app/VQJ.h"

#include <fmt/ranges.h>

#include "app/Main.h"
#include "app/load/ImageLoading.h"
#include "app/load/LoadingManager.h"
#include "app/swipe/ScreenMoveCenter.h"
#include "foundation/Util.h"
#include "ftue/LumoFtueManager.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "runtime/core/Timers.h"
#include "runtime/display/Stage.h"

namespace app {
namespace {

// Scoped objects are found by type, so the triple gets a type of its own.
struct Version {
    VersionTriple triple = MainValue::kBuiltInVersion;
};

}  // namespace

VQJ::VQJ() {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &VQJ::start);
}

VQJ& VQJ::instance() {
    return rt::scoped<VQJ>();
}

void VQJ::launch() {
    rt::nativeStage().addChild(rt::share(&instance()));
}

bool VQJ::showShanPingEnd() {
    return instance().splashEnded_;
}

const VersionTriple& VQJ::gameVersion() {
    return rt::scoped<Version>().triple;
}

void VQJ::setGameVersion(const VersionTriple& version) {
    VersionTriple& current = rt::scoped<Version>().triple;
    // Equal numbers pass, and the data revision is not compared: over 100, 320, 1, the triple 100,
    // 330, 0 is taken and 99, 400, 5 refused.
    if (version[0] < current[0] || version[1] < current[1]) {
        rt::log("VQJ 版本错误：服务器 {}   客户端 {}", fmt::join(version, ","), fmt::join(current, ","));
        return;
    }
    current = version;
}

void VQJ::start() {
    removeEventListener(rt::Event::ADDED_TO_STAGE, this);
    stage()->addEventListener(rt::Event::RESIZE, this, &VQJ::onResize);
    // Must precede the splash, which takes its size from the metrics set here.
    onResize();
    ScreenMoveCenter::start(*stage());
    splash_ = add<ImageLoading>();
    rt::delayedCall(this, kSplashSeconds, [this] { endSplash(); });

    const auto root = rt::stage().addChild(rt::share(&Main::instance()));
    root->rootInited();
    root->addChild(rt::share(&ftue::LumoFtueManager::getInstance()));
}

void VQJ::onResize() {
    MainValue& value = mainValue();
    value.Real_Screen_Width = stage()->stageWidth();
    value.Real_Screen_Height = stage()->stageHeight();
    // A screen of 750 by 1334 gives the scale 750 / 640 = 1.17, so about 640 by 1138 design units
    // are visible.
    value.Game_Scale = foundation::Util::calcScale_placeAInfoB(
        MainValue::GAME_WIDTH, MainValue::GAME_HEIGHT, value.Real_Screen_Width, value.Real_Screen_Height);
    setScale(value.Game_Scale);
    Main::instance().setScale(value.Game_Scale);
    // Still null on the first call, which comes before Init.
    if (value.mxLoadingManager) value.mxLoadingManager->onResize();
}

void VQJ::dropSplashOverTitle() {
    VQJ* root = rt::findScoped<VQJ>();
    if (!root || !root->splashEnded_ || !root->splash_ || !LoadingManager::getInstance().mainLoad()) return;
    // Clearing the pointer first turns a repeated call into a no-op.
    std::exchange(root->splash_, nullptr)->GC();
}

void VQJ::endSplash() {
    splashEnded_ = true;
    // An update at start-up holds back the title screen; until it comes the splash stays, or the window
    // would be black.
    dropSplashOverTitle();
}

}  // namespace app

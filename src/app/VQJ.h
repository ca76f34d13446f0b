#pragma once

#include "app/MainValue.h"
#include "runtime/display/Sprite.h"

namespace app {

class ImageLoading;

/// The root of the native stage: starts the game, fits the design into the screen, and shows the splash.
class VQJ : public rt::Sprite {
public:
    static constexpr double kSplashSeconds = 7;

    /// Starts as soon as it is added to the native stage.
    VQJ();
    static VQJ& instance();
    /// Starts the game.
    static void launch();

    /// True once the splash's time is over.
    static bool showShanPingEnd();
    /// Takes the splash away once its time is over and the title screen is there to show.
    static void dropSplashOverTitle();

    static const VersionTriple& gameVersion();
    /// Refuses, with a line in the log, a lower application version or level count.
    static void setGameVersion(const VersionTriple& version);

private:
    void start();
    void onResize();
    void endSplash();

    rt::Ptr<ImageLoading> splash_;
    bool splashEnded_ = false;
};

}  // namespace app

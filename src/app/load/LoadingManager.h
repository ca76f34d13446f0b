#pragma once

#include "runtime/display/Sprite.h"

namespace app {

class MainSeasonLoad;

/// The loading layer: holds the title screen while the game starts, and the loading overlay on request.
class LoadingManager : public rt::Sprite {
public:
    static LoadingManager& getInstance();

    /// Shows the title screen in its loading state.
    void addMainLoad();
    /// Lets the title screen go on to its start button.
    void setMainOnComplete();
    void disposeMainLoading();
    /// The title screen while it shows, else null.
    MainSeasonLoad* mainLoad() const { return title_.get(); }
    void onResize();

    /// Shows and hides the overlay, which takes every touch. Repeating either does nothing.
    void addGameLoading();
    void removeGameLoading();
    bool isGameLoading() const;

    void onWorldTimerRunHandler(double /*seconds*/) {}

private:
    rt::Ptr<MainSeasonLoad> title_;
};

}  // namespace app

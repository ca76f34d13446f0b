#pragma once

#include "runtime/display/Sprite.h"

namespace rt {
struct Alert;
class KeyEvent;
class UrlMonitor;
}  // namespace rt
namespace online {
class MAEvent;
}

namespace app {

/// The root of the game's display tree: the start-up sequence, the lifecycle, and the fan-out of each frame.
class Main : public rt::Sprite {
public:
    /// How long the start-up waits for the game server.
    static constexpr double kServerWaitSeconds = 3;

    /// What the player is told when a second game holds the save, and when a write of the save fails. The
    /// words of the second hold for every cause (a full disk, a locked folder, a save grown past what it
    /// may hold) and speak of what was not written, not of what never will be: a later write may land.
    static rt::Alert saveHeldElsewhereNotice();
    static rt::Alert saveUnwritableNotice();

    static Main& instance();
    static rt::Sprite& gameRoot() { return instance(); }
    static rt::Stage& gameStage();

    /// Creates the managers and their layers, starts the frame clock and asks the server for news.
    void rootInited();
    static void onWorldTimeRunHandler(double seconds);
    /// True while the application is in the foreground.
    bool getActive() const { return active_; }
    /// Keeps `netAvailable` up to date from now on.
    void watchNetwork();

    /// The data and the player have been loaded, or are being loaded.
    bool hasInit = false;
    /// The start-up reply came in time, so its data update decides when they are.
    bool hasNetReturn = false;

private:
    void addLayers();
    void onServerWaitOver();
    void onCommandResponseHandler(online::MAEvent& event);
    /// A failed request needs no answer: the start-up has its timer, and a redeem code its own callback.
    void onCommandResponseFailHandler() {}
    void init();
    void checkFirstScreen();

    void listenToApplication();
    void onActive();
    void onDeactive();
    void onExiting();
    void eMenuBarHandler(rt::KeyEvent& event);

    bool firstScreenLoaded_ = false;
    bool active_ = true;
    rt::Ptr<rt::UrlMonitor> networkMonitor_;
};

}  // namespace app

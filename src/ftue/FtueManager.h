#pragma once

#include <map>

#include "foundation/Xml.h"
#include "ftue/ConstFtueNumber.h"
#include "ftue/Ending.h"
#include "ftue/step/FtueItem.h"
#include "runtime/core/Scope.h"
#include "runtime/display/Sprite.h"

namespace rt {
class TouchEvent;
}

namespace ftue {

class FtueBackGround;
class FtueDialogue;

/// The first-time tutorial ("ftue") and its display layer. It shows one step at a time, when the game asks.
class FtueManager : public rt::Sprite {
public:
    FtueManager();
    static FtueManager& getInstance() { return rt::scoped<FtueManager>(); }

    /// Loads the atlas and the step file. Throws `foundation::DataFileError` when there is no usable one.
    void init();
    /// Adds the steps under a step file's root, in place of those with the same ids.
    void setFtueData(const pugi::xml_node& root);
    void setFtueArray(const std::vector<int>& finishedSteps) { finishedAtLogin_ = finishedSteps; }

    /// Starts a step, unless one is showing, the level was resumed or there is no such step.
    void controlFtue(int id);
    /// Ends the showing step, if any: saves its id and starts its follow-up. A panel holds the follow-up back
    /// until the panels have gone; any other end, also with no step showing, drops what a panel held back.
    void removeFtue(Ending ending = Ending::Done);
    /// Starts the follow-up that a panel held back, if the level still runs. The panel layer calls it when
    /// its last panel has gone.
    void resumeAfterPanels();

    bool hasFTUE() const { return showing_; }
    bool isShowing(int id) const { return showing_ && currentID_ == id; }
    /// The step started last, also once it has ended; 0 before the first.
    int getCurrentFtueId() const { return currentID_; }
    /// Null when there is no such step.
    const FtueItem* getFtueIte(int id) const;
    bool haveFtueByLv(int level) const;
    /// Finished steps show again, so every step may play.
    bool hasPlayFTUE(int /*id*/) const { return true; }

    /// The bounds of the showing step's clickable shape, in this layer's coordinates.
    rt::Rect clickableRect() const { return showing_ ? clickableRectOf(currentID_) : rt::Rect{}; }
    /// The same for any step, as it would show; all zero when there is no such step.
    rt::Rect clickableRectOf(int id) const;
    /// How far the step started last is moved from its place in the design.
    rt::Point offset() const { return {static_cast<double>(GameOffsetX), static_cast<double>(GameOffsetY)}; }

    int GameOffsetX = 0;
    int GameOffsetY = 0;

private:
    void onTouch(rt::TouchEvent& event);

    std::map<int, FtueItem> configs_;
    std::vector<int> finishedAtLogin_;
    rt::Ptr<FtueBackGround> background_;
    rt::Ptr<FtueDialogue> dialogue_;
    int currentID_ = 0;
    int heldBack_ = 0;  // the follow-up of a step that a panel ended
    bool showing_ = false;
    bool armed_ = false;  // a touch has begun on the showing information step
};

}  // namespace ftue

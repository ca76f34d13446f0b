#pragma once

#include "runtime/display/Sprite.h"

namespace rt {
class Armature;
class Image;
}  // namespace rt

namespace app {

/// The title screen, laid out on the 768 × 1136 canvas. Its start button leads, by way of the daily board
/// when that is due, to the map or back into an interrupted level.
class MainSeasonLoad : public rt::Sprite {
public:
    MainSeasonLoad();

    /// The part of the canvas that the screen shows.
    static rt::Rect visibleArea();

    /// Ends the loading state: the logo and the character appear, and then the start button.
    void onComplete();
    /// Covers the visible area anew.
    void resize();
    void GC();

    /// Hidden until the character has risen.
    const rt::Ptr<rt::Node>& startButton() const { return startButton_; }

private:
    void showCharacter();
    void onCharacterRisen();
    void onStart();
    void showDailyBoard(int day);
    void removeDailyBoard(rt::Callback cleanUp, const rt::Ptr<rt::Sprite>& board);
    void goOn();

    rt::Ptr<rt::Image> background_;
    rt::Ptr<rt::Image> logo_;
    rt::Ptr<rt::Image> caption_;
    rt::Ptr<rt::Node> startButton_;
    rt::Ptr<rt::Node> version_;
    rt::Ptr<rt::Armature> character_;
    bool boardLeaving_ = false;
};

}  // namespace app

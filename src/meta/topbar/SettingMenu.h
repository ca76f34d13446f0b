#pragma once

#include <vector>

#include "app/swipe/ITouchFirst.h"
#include "runtime/display/Sprite.h"

namespace rt {
class Quad;
class TouchEvent;
}  // namespace rt

namespace meta {

/// The column of settings that folds out of one button: upwards on the map, downwards in a level. A press
/// anywhere on it turns no page.
class SettingMenu : public rt::Sprite, public app::ITouchFirst {
public:
    static SettingMenu& getInstance();
    SettingMenu();

    /// Lays the menu out, folded, for a level or for the map.
    void reset(bool inLevel = false);
    bool isUnfolded() const { return unfolded_; }

private:
    /// A button with the mark that shows while its sound is off.
    struct SoundItem {
        rt::Ptr<rt::Sprite> group;
        rt::Ptr<rt::Node> offMark;
    };

    SoundItem addSoundItem(int buttonId, bool on);
    void onStageTouch(rt::TouchEvent& event);
    /// False when the touch is on no item.
    bool runItem(const rt::TouchEvent& event);
    /// True when the touch began on the toggle or on an item of the present mode, wherever it ends.
    bool beganOnControl(const rt::TouchEvent& event) const;
    void foldOut();
    void foldIn();
    void foldInAtOnce();
    /// Lays the invisible cover over the unfolded column, or over nothing, and lets the background take the
    /// presses on it only while unfolded.
    void spanCover(bool unfolded);

    /// Takes the presses between the items of the unfolded column, so that they are the menu's own.
    rt::Ptr<rt::Quad> cover_;
    rt::Ptr<rt::Node> background_, settingsButton_, handle_;
    rt::Ptr<rt::Node> exit_, help_, redeem_, notice_;
    SoundItem music_, effects_;
    /// Those of the present mode, nearest the toggle first.
    std::vector<rt::Ptr<rt::Node>> items_;
    double itemHeight_ = 0;
    bool inLevel_ = false;
    bool unfolded_ = false;
};

}  // namespace meta

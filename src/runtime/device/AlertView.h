#pragma once

#include <string>
#include <vector>

#include "runtime/device/Alerts.h"
#include "runtime/display/Sprite.h"

namespace rt {

class KeyEvent;
class Quad;
class TouchEvent;

/// One alert on the screen: a card with two buttons over a shade that takes all other touches.
class AlertView : public Sprite {
public:
    AlertView(const Alert& alert, Alerts::Answer answer);

    Node& cancelButton() const { return *cancel_; }
    Node& confirmButton() const { return *confirm_; }
    /// The message as it is broken into lines.
    const std::vector<std::string>& messageLines() const { return messageLines_; }

private:
    void buildCard(const Alert& alert);
    void fitToScreen();
    void onTouch(TouchEvent& event);
    void onKey(KeyEvent& event);

    Alerts::Answer answer_;
    Ptr<Quad> shade_;
    Ptr<Sprite> card_;
    Ptr<Node> cancel_;
    Ptr<Node> confirm_;
    std::vector<std::string> messageLines_;
};

}  // namespace rt

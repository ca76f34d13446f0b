#pragma once

#include <vector>

#include "runtime/display/Node.h"

namespace rt {

enum class TouchPhase { Hover, Began, Moved, Ended };

/// The one finger, or the mouse. It keeps its target from Began to Ended.
struct Touch {
    TouchPhase phase = TouchPhase::Hover;
    Point global;  ///< in screen pixels
    Point previousGlobal;
    Ptr<Node> target;
    /// The target and its ancestors when the touch began; the target may have left them since.
    std::vector<Weak<Node>> chain;

    /// How far outside a node, in screen pixels, a finger may stray and still be on it.
    static constexpr double kReach = 50;

    Point getLocation(const Node* space) const { return space->globalToLocal(global); }
    /// True when the target is `node` or lies below it.
    bool isTouching(const Node* node) const;
    /// True when the touch lies on `node` on the screen, or within `reach` outside its bounds; a node off
    /// the stage is reached nowhere. Each caller names its own limit.
    bool reaches(const Node* node, double reach) const;
};

/// Bubbles from the touched node to the stage. When that node has left the stage, it starts at the nearest of
/// its former ancestors that is still there. A node that a hover has just left hears it once more.
class TouchEvent : public Event {
public:
    static constexpr std::string_view TOUCH = "touch";

    explicit TouchEvent(Touch touch) : Event(TOUCH, true), touch_(std::move(touch)) {}

    const Touch& touch() const { return touch_; }
    /// The touch when it is on `node` or below it (and in the given phase), else null.
    const Touch* getTouch(const Node* node, std::optional<TouchPhase> phase = {}) const;
    /// True when a touch that began on `node` or below it is released on it, within `Touch::kReach`. A
    /// release elsewhere ends the touch on nothing; to hear it wherever it is, ask `getTouch` with phase
    /// `Ended`.
    bool endedOn(const Node* node) const;
    bool endedOn(const Ptr<Node>& node) const { return endedOn(node.get()); }
    /// The nearest `T` at or above the touched node, when the touch is released on it; else null.
    template <class T>
    T* endedOnA() const {
        T* found = touch_.target ? touch_.target->closest<T>() : nullptr;
        return found && endedOn(found) ? found : nullptr;
    }

private:
    Touch touch_;
};

/// Raw pointer input, raised by the native stage whatever covers the screen.
class MouseEvent : public Event {
public:
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view MOUSE_UP = "mouseUp";

    MouseEvent(std::string_view type, Point at, Node* touched) : Event(type), position(at), hit(touched) {}

    Point position;  ///< in screen pixels
    Node* hit;       ///< the node of either stage that takes the touch; never null
};

}  // namespace rt

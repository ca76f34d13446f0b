#pragma once

#include <string_view>

namespace rt {

class EventDispatcher;

/// Something that happened. Subclasses add what listeners need to know.
class Event {
public:
    /// A node has joined or is about to leave a stage, by itself or with an ancestor.
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    /// Raised by a stage, once a frame.
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view TRIGGERED = "triggered";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view CHANGE = "change";

    /// `type` must outlive the event. A bubbling event goes on from a display node to its ancestors.
    explicit Event(std::string_view type, bool bubbles = false) : type_(type), bubbles_(bubbles) {}
    virtual ~Event() = default;

    std::string_view type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    /// Where the event was raised.
    EventDispatcher* target() const { return target_; }
    /// Whose listeners are hearing it now.
    EventDispatcher* currentTarget() const { return currentTarget_; }

    /// The ancestors do not hear the event.
    void stopPropagation() { stopped_ = true; }
    /// No further listener hears the event.
    void stopImmediatePropagation() { stopped_ = stoppedAtOnce_ = true; }

private:
    friend class EventDispatcher;

    std::string_view type_;
    bool bubbles_;
    bool stopped_ = false;
    bool stoppedAtOnce_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

}  // namespace rt

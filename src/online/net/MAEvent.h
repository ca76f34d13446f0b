#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Json.h"

namespace online {

/// An answer of the game server, raised on the `MAClient`.
class MAEvent : public rt::Event {
public:
    /// Results and faults alike; the only type that is raised.
    static constexpr std::string_view onCommandResponse = "onCommandResponse";
    static constexpr std::string_view onCommandFailResponse = "onCommandFailResponse";
    static constexpr std::string_view onConfigLoadComplete = "onConfigLoadComplete";

    /// `answer` must outlive the event.
    MAEvent(std::string_view type, const rt::Json& answer) : Event(type), params(answer) {}

    /// The reply or the fault object, unchecked: it may be any value.
    const rt::Json& params;
};

}  // namespace online

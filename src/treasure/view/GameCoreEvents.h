#pragma once

#include <vector>

#include "runtime/core/Object.h"
#include "treasure/view/IGameCoreEvent.h"

namespace treasure {

/// Passes each report on to every listener, in the order in which they were added.
class GameCoreEvents {
public:
    explicit GameCoreEvents(IGameCore& core) : core_(core) {}

    /// A listener that is an `rt::Object` is forgotten when it dies; any other must be removed first.
    void addEvents(IGameCoreEvent* listener);
    void removeEvents(IGameCoreEvent* listener);

    /// For example `raise(&IGameCoreEvent::onMoveDown, 2)`.
    template <class... Parameters, class... Arguments>
    void raise(void (IGameCoreEvent::*operation)(IGameCore&, Parameters...), const Arguments&... arguments) {
        forEach([&](IGameCoreEvent& listener) { (listener.*operation)(core_, arguments...); });
    }
    /// Has each listener refresh its score, and then tells it the result.
    void onGameOver(int code);

private:
    struct Entry {
        IGameCoreEvent* listener;
        rt::Watch watch;
    };

    bool contains(const IGameCoreEvent* listener) const;
    void forEach(const std::function<void(IGameCoreEvent&)>& call);

    IGameCore& core_;
    std::vector<Entry> entries_;
};

}  // namespace treasure

/*
 * Keeps the list of game listeners and calls them in the order they were added, skipping those
 * whose watched object is gone. Adding a listener twice has no effect, and expired entries are
 * dropped at the next addition.
 */
#include "treasure/view/GameCoreEvents.h"

#include <algorithm>

namespace treasure {

bool GameCoreEvents::contains(const IGameCoreEvent* listener) const {
    return std::ranges::any_of(entries_,
                               [&](const Entry& e) { return e.listener == listener && !e.watch.expired(); });
}

void GameCoreEvents::addEvents(IGameCoreEvent* listener) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.watch.expired(); });
    if (!contains(listener)) entries_.push_back({listener, rt::Watch(dynamic_cast<rt::Object*>(listener))});
}

void GameCoreEvents::removeEvents(IGameCoreEvent* listener) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.listener == listener; });
}

void GameCoreEvents::forEach(const std::function<void(IGameCoreEvent&)>& call) {
    // Walks a copy, since a listener may add or remove entries while it is called. The check
    // against the live list skips one removed by an earlier call; one added meanwhile waits for
    // the next event.
    for (const Entry& entry : std::vector(entries_)) {
        if (contains(entry.listener)) rt::guard(entry.watch.object(), call)(*entry.listener);
    }
}

void GameCoreEvents::onGameOver(int code) {
    forEach([&](IGameCoreEvent& listener) {
        listener.onScoreChange(core_, nullptr, 0);
        listener.onGameOver(core_, code);
    });
}

}  // namespace treasure

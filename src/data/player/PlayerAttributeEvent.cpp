/*
 * Provides the one event dispatcher of a run, through which changes to the player reach their
 * listeners.
 */
#include "data/player/PlayerAttributeEvent.h"

#include "runtime/core/Scope.h"

namespace data {
namespace {

struct Bus : rt::EventDispatcher {};

}  // namespace

rt::EventDispatcher& PlayerAttributeEvent::dispatcher() {
    return rt::scoped<Bus>();
}

}  // namespace data

#pragma once

#include "runtime/core/EventDispatcher.h"

namespace rt {

/// While `holder` lives it hears the keys in place of the application, and no raw pointer press is reported.
struct Modal {
    Weak<EventDispatcher> holder;
};

}  // namespace rt

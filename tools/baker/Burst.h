#pragma once

#include "baker/Support.h"

namespace baker {

/// Turns a burst of particles into bones, added to `bones`, and their keyframes, added to the movement's
/// tracks.
void addBurst(const Json& burst, Json& bones, Json& movement);

}  // namespace baker

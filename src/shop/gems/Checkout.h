#pragma once

namespace shop {

/// Covers the screen with the loading overlay for a fixed time, whatever the purchase then does.
void coverWhileBilling();

}  // namespace shop

/*
 * Puts up the loading overlay and has a timer take it down after 5 s.
 */
#include "shop/gems/Checkout.h"

#include "app/load/LoadingManager.h"
#include "runtime/core/Timers.h"

namespace shop {

void coverWhileBilling() {
    constexpr double kCoverSeconds = 5;
    auto& loading = app::LoadingManager::getInstance();
    loading.addGameLoading();
    // The timer belongs to the loading manager, so a window that cancels its own calls on closing
    // does not cancel this one.
    rt::delayedCall(&loading, kCoverSeconds, [&loading] { loading.removeGameLoading(); });
}

}  // namespace shop

#pragma once

#include <utility>

#include "app/ui/PanelManager.h"

namespace app {

/// Fills a panel by its `setData` and queues it. One that is up already is left alone.
template <class Panel, class... Data>
void queueWithData(Panel& panel, Data&&... data) {
    if (!PanelManager::getInstance().prepareToShow(&panel)) return;
    panel.setData(std::forward<Data>(data)...);
    panel.addToShowList();
}

}  // namespace app

/*
 * Shows the player's gems, rewriting the count when REFRESH_CREDIT is sent rather than polling it,
 * and opens the gem shop from the plus.
 */
#include "meta/topbar/CashBar.h"

#include "app/ui/PanelManager.h"
#include "data/DataManager.h"
#include "data/player/PlayerAttributeEvent.h"
#include "toolkit/Ui.h"

namespace meta {

using data::PlayerAttributeEvent;

CashBar::CashBar() : CounterBar(toolkit::ICON_JEWEL_TOP, 0) {
    PlayerAttributeEvent::addEventListener(PlayerAttributeEvent::REFRESH_CREDIT, this, &CashBar::update);
    toolkit::ui::onTap(plusButton(), this,
                       [] { app::PanelManager::getInstance().addBuyGemsPanel({}, true); });
}

void CashBar::update() {
    setText(std::to_string(data::user().getCurrentCash()));
}

}  // namespace meta

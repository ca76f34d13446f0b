/*
 * Hosts one shared service panel at a time. Showing takes the previous one down first, so the
 * panel is always set up and centred afresh.
 */
#include "toolkit/layer/AlertManager.h"

#include "app/MainValue.h"
#include "runtime/core/Scope.h"
#include "shop/notice/ServicePanel.h"
#include "toolkit/Ui.h"

namespace toolkit {

AlertManager& AlertManager::getInstance() {
    return rt::scoped<AlertManager>();
}

void AlertManager::showServicePanel() {
    removeServicePanel();
    servicePanel_ = rt::share(&shop::ServicePanel::getInstanse());
    servicePanel_->initUI();
    ui::putCentered(this, servicePanel_, app::mainValue().visibleWidth() / 2,
                    app::mainValue().visibleHeight() / 2);
}

void AlertManager::removeServicePanel() {
    // Empties the member before the panel is disposed, so a repeated call finds null and does
    // nothing.
    if (const auto panel = std::exchange(servicePanel_, nullptr)) {
        removeChild(panel.get());
        panel->GC();
    }
}

}  // namespace toolkit

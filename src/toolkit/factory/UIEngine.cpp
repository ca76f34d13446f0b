/*
 * Sets up the shared UI engine on first use and connects its font to the registry and the grid
 * factory; later installed calls return the engine already registered.
 */
#include "toolkit/factory/UIEngine.h"

#include "app/MainValue.h"
#include "runtime/core/Scope.h"
#include "toolkit/factory/FacBtn.h"
#include "toolkit/factory/FacGrid.h"
#include "toolkit/factory/FacIcon.h"
#include "toolkit/factory/OtherFac.h"
#include "toolkit/font/FacFont.h"

namespace toolkit {

IMAUI& UIEngine::installed() {
    app::MainValue& registry = app::mainValue();
    if (!registry.UIFAC) {
        registry.iOther = &rt::scoped<OtherFac>();
        registry.UIFAC = &rt::scoped<UIEngine>();
        // A new engine holds no font, and getFont would give null for FontFac without this call.
        registry.UIFAC->setLanguage("");
        registry.FontFac = registry.UIFAC->getFont();
    }
    return *registry.UIFAC;
}

UIEngine::UIEngine()
    : grid_(FacGrid::getInstance()), icons_(FacIcon::getInstance()), buttons_(FacBtn::getInstance()) {}

void UIEngine::setLanguage(std::string_view) {
    grid_.setFont(fonts_.emplace_back(rt::make<FacFont>()));
}

IFacGrid* UIEngine::getFacGrid() {
    return &grid_;
}

}  // namespace toolkit

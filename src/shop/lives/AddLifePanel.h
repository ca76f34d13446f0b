#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

/// The lives window: a refill for gems, a life item, and the countdown to the next life. Shown at once.
class AddLifePanel : public toolkit::AUI {
public:
    static AddLifePanel& getInstance() { return rt::scoped<AddLifePanel>(); }

    AddLifePanel();

    /// With `startGameWithoutSelect`, getting lives leads back to the map.
    void setData(bool startGameWithoutSelect = false);
    void onWorldTimerRunHandler(double seconds) override;
    void removeComplete() override;

private:
    void addButtons();
    void drawCountdown();
    void buyRefill();
    void useLifeItem();
    void finish();
    void releaseContent();

    double middle_ = 0;
    bool startGameWithoutSelect_ = false;
    int refillPrice_ = 0;
    rt::Ptr<rt::Sprite> content_;
    rt::Ptr<rt::Node> description_, countdown_;
};

}  // namespace shop

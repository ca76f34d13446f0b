#pragma once

#include "level/hud/GamePanel.h"
#include "runtime/core/Scope.h"
#include "runtime/display/Sprite.h"
#include "treasure/view/GameCore.h"
#include "treasure/view/ILevelScreen.h"

namespace level {

// PLACEHOLDER
/// The in-level screen.
class GameUI : public rt::Sprite, public treasure::ILevelScreen {
public:
    GameUI() { addChild(core_)->setPosition(23, 240); }
    static GameUI& GetInstance() { return rt::scoped<GameUI>(); }
    static treasure::GameCore& Core() { return *GetInstance().core_; }

    GamePanel& getGamePanel() { return *panel_; }
    void setMouseHanlder(bool touchable) { setTouchable(touchable); }
    void Clear() { core_->Clear(); }
    void ClearGameCore() { core_->Clear(); }
    void onWorldTimerRunHandler(double seconds) { core_->onWorldTimerRunHandler(seconds); }

    bool isGaugeReady() const override { return false; }
    bool isGaugeArmed() const override { return false; }
    void redrawCursor(const rt::Touch& /*touch*/) override {}

private:
    rt::Ptr<treasure::GameCore> core_ = rt::make<treasure::GameCore>(*this);
    rt::Ptr<GamePanel> panel_ = rt::make<GamePanel>();
};

}  // namespace level

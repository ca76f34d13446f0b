/*
 * Shows the picked booster as an animated cursor above a dimmed game panel. The cursor rises, then
 * either hovers until the finger moves or, for key and pliers types, goes straight to
 * eraseRightNow. The existence of cursor_ is the state that the other methods test, while aimed_
 * and inHand_ decide how a touch is taken.
 */
#include "level/boosters/MouseItem.h"

#include "app/MainValue.h"
#include "data/tables/GoodData.h"
#include "level/common/Clip.h"
#include "level/common/Shell.h"
#include "level/screen/GameUI.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"

namespace level {
namespace {

constexpr const char* kRising = "1";
constexpr const char* kHovering = "2";
constexpr const char* kTakenInHand = "3";
constexpr const char* kHeld = "4";
constexpr double kDimAlpha = 0.6;
constexpr double kDimSeconds = 0.15;

}  // namespace

void MouseItem::show(int itemId, rt::Point at) {
    clear();
    const app::MainValue& screen = app::mainValue();
    dim_ = rt::make<rt::Quad>(screen.visibleWidth(), screen.visibleHeight(), 0x000000);
    dim_->setAlpha(0);
    rt::tween(dim_, kDimSeconds).alpha(kDimAlpha);
    GameUI::GetInstance().getGamePanel().addMask(dim_);
    setTopBarTouchable(false);

    const data::Goods* goods = data::GoodData::getGood(itemId);
    cursor_ = rt::stage().add<Clip>(goods ? goods->icon : "");
    cursor_->setScale(screen.Game_Scale);
    cursor_->setPosition(at);
    // Each show starts without an offset, so setOffsetPostion has an effect only when called after
    // it.
    offset_ = {};
    aimed_ = !treasure::IsKeyOrPliersType(itemId);
    inHand_ = false;
    cursor_->play(kRising,
                  rt::guard(this, [this] { aimed_ ? cursor_->loop(kHovering) : GameUI::eraseRightNow(); }));
}

void MouseItem::clear() {
    // Without a cursor the top bar is left as it is, so clearing twice cannot switch on a bar that
    // something else has switched off.
    if (!cursor_) return;
    toolkit::ui::release(cursor_, dim_);
    setTopBarTouchable(true);
}

void MouseItem::resetPosition(rt::Point at) {
    if (cursor_) cursor_->setPosition(at);
}

void MouseItem::redrawCursor(const rt::Touch& touch) {
    if (!cursor_ || !aimed_) return;
    if (inHand_) return resetPosition(touch.global + offset_);
    // A touch that has not moved leaves the booster hovering.
    if (touch.global == touch.previousGlobal) return;
    inHand_ = true;
    // Starting this movement drops the callback of the rising one, so a quick finger is not
    // followed by a late switch to hovering.
    cursor_->play(kTakenInHand, rt::guard(this, [this] { cursor_->hold(kHeld); }));
}

}  // namespace level

/*
 * Keeps the panels on screen in a list of holders and the waiting ones in a queue, of which one at
 * a time is current. addPanel wraps a panel in a new holder and plays its entry; removePanel plays
 * the exit, and completeRemoval ends it by dropping the holder, running the panel's hook and
 * handing touch back. Hooks and callbacks may call back into this class, so the lists are brought
 * up to date before they run, and loops that remove panels walk over a copy.
 */
#include "app/ui/PanelManager.h"

#include <algorithm>

#include "app/MainValue.h"
#include "app/scene/MapManager.h"
#include "app/scene/SceneManager.h"
#include "app/swipe/ScreenMoveCenter.h"
#include "app/ui/PanelHolder.h"
#include "app/ui/Veil.h"
#include "ftue/FtueManager.h"
#include "level/rescue/FailUseItemPanel.h"
#include "level/result/GamePopup.h"
#include "meta/map/MapUI.h"
#include "runtime/core/Scope.h"
#include "shop/intro/VinesPanel.h"
#include "toolkit/panel/AUI.h"

namespace app {

using toolkit::AUI;
using State = PanelHolder::State;

PanelManager::PanelManager() : mask_(rt::make<Veil>()) {}

PanelManager& PanelManager::getInstance() {
    return rt::scoped<PanelManager>();
}

bool PanelManager::prepareToShow(AUI* panel) {
    if (const auto holder = holderOf(panel); holder && holder->state() == State::Leaving)
        completeRemoval(holder);
    // Asked afterwards, since the exit's hook may have shown the panel anew.
    return panel && !holderOf(panel);
}

bool PanelManager::isShowing(const AUI* panel) const {
    const auto holder = holderOf(panel);
    return holder && holder->state() != State::Leaving;
}

AUI* PanelManager::topPanel() const {
    return holders_.empty() ? nullptr : holders_.back()->panel().get();
}

bool PanelManager::isSettled() const {
    return std::ranges::all_of(holders_, [](const auto& holder) { return holder->state() == State::Shown; });
}

const rt::Quad* PanelManager::shownMask() const {
    return mask_->parent() ? mask_.get() : nullptr;
}

void PanelManager::addToShowList(AUI* ui, bool isShowMask) {
    if (!prepareToShow(ui)) return;
    const auto panel = rt::share(ui);
    // A panel that is waiting already keeps its place and is not queued twice.
    if (std::ranges::find(waiting_, panel) != waiting_.end()) return;
    waiting_.push_back(panel);
    // The flag is not stored with the panel: while another queued panel is current, showNext
    // returns at once and the flag is lost.
    showNext(isShowMask);
}

void PanelManager::removeFromShowList(AUI* ui) {
    if (!ui || ui != currentQueued_.get()) return;
    // Cleared before removeSelf, so that completeRemoval does not take this panel for one that
    // bypassed the queue and move the queue on a second time.
    const auto panel = std::exchange(currentQueued_, nullptr);
    panel->setNeedRemoveAnimation(true);
    panel->removeSelf();
    showNext(true);
}

void PanelManager::addPanel(AUI* panel, bool /*center*/, bool isShowMask) {
    if (!prepareToShow(panel)) return;
    ScreenMoveCenter::clearMove();
    // The level banner only hides the step that is waiting behind it.
    if (panel != &shop::VinesPanel::getInstance())
        ftue::FtueManager::getInstance().removeFtue(ftue::Ending::Covered);

    const auto holder = add<PanelHolder>(rt::share(panel));
    holders_.push_back(holder);
    // Its turn in the queue would find it up already, or emptied by its exit.
    std::erase(waiting_, holder->panel());
    // One mask serves the whole stack, and the flag of the newest panel decides whether it is
    // there.
    showMask(isShowMask);
    lockWhileEntering();
    if (!level::FailUseItemPanel::b_show()) SceneManager::getInstance().setTouchable(false);
    // With DIRECTION_NULL the entry ends inside this call, so the holder must be listed and the
    // lock set beforehand; onEntered then lifts the lock.
    holder->enter(rt::guard(this, [this, entered = holder.get()] { onEntered(*entered); }));
}

void PanelManager::removePanel(AUI* panel, bool needAnimation) {
    // A panel that is leaving does not count as showing, so a second call cannot start its exit
    // again.
    if (!isShowing(panel)) return;
    const auto holder = holderOf(panel);
    holder->leave(needAnimation,
                  rt::guard(this, [this, left = holder.get()] { completeRemoval(rt::share(left)); }));
    // A panel closed during its entry no longer counts as entering, so the lock may be lifted now.
    lockWhileEntering();
}

void PanelManager::setMaskBg(double alpha) {
    mask_->setAlpha(alpha);
}

void PanelManager::onWorldTimeRunHandler(double seconds) {
    // The mask and one panel make two children, as do two panels without the mask. The shared
    // pointer keeps the panel alive if its own tick closes it.
    if (numChildren() > 1) rt::share(topPanel())->onWorldTimerRunHandler(seconds);
}

void PanelManager::setShowAllComplete(rt::Callback callBack) {
    // An empty callback leaves the one set earlier in place.
    if (callBack) showAllComplete_ = std::move(callBack);
}

void PanelManager::closeAll() {
    // Emptied before the panels go, or the first exit to finish could bring up the next panel in
    // the queue.
    waiting_.clear();
    currentQueued_.reset();
    for (const auto& holder : std::vector(holders_)) {
        holder->panel()->setTouchable(false);
        removePanel(holder->panel().get());
    }
}

void PanelManager::reset() {
    waiting_.clear();
    currentQueued_.reset();
    // A hook may take away further holders during the loop; completeRemoval ignores those it no
    // longer finds in the list.
    for (const auto& holder : std::vector(holders_)) completeRemoval(holder);
}

double PanelManager::easeOut(double t, double b, double c, double d, double s) {
    // With b = 0 and c = d = s = 1, the value reaches 1 at t = 0.5, peaks near 1.037 at t = 2/3
    // and settles back to 1. The duration d must not be 0.
    const double u = t / d - 1;
    return c * (u * u * ((s + 1) * u + s) + 1) + b;
}

double PanelManager::easeIn(double t, double b, double c, double d, double s) {
    // The mirror image of easeOut: with the same arguments it dips to about -0.037 at t = 1/3, is
    // back at 0 at t = 0.5 and ends at 1.
    const double u = t / d;
    return c * u * u * ((s + 1) * u - s) + b;
}

rt::Ptr<PanelHolder> PanelManager::holderOf(const AUI* panel) const {
    const auto found =
        std::ranges::find(holders_, panel, [](const auto& holder) { return holder->panel().get(); });
    return found == holders_.end() ? nullptr : *found;
}

void PanelManager::showNext(bool isShowMask) {
    if (currentQueued_ || waiting_.empty()) return;
    // The slot is taken and the queue shortened before show, so that a call back into showNext
    // from there cannot start a second panel.
    const auto next = currentQueued_ = waiting_.front();
    waiting_.pop_front();
    next->show(isShowMask);
}

void PanelManager::showMask(bool shown) {
    if (shown) {
        // The visible area may have changed since the mask was last used. Index 0 then keeps it
        // beneath the holders.
        mask_->fit();
        addChildAt(mask_, 0);
    } else {
        removeChild(mask_);
    }
}

void PanelManager::onEntered(PanelHolder& holder) {
    lockWhileEntering();
    holder.panel()->active();
}

void PanelManager::completeRemoval(const rt::Ptr<PanelHolder>& holder) {
    // The hook may open the next panel, or this one again, so forget this showing first.
    if (std::erase(holders_, holder) == 0) return;
    const auto panel = holder->panel();
    removeChild(holder);
    // Frees the panel for a new holder, while an animation may still be running on this one.
    holder->removeChild(panel);
    // A queued panel that has closed itself outside the queue must not hold up the others.
    const bool bypassedQueue = currentQueued_ == panel;
    if (bypassedQueue) currentQueued_.reset();
    lockWhileEntering();

    panel->removeComplete();
    if (bypassedQueue) showNext(true);

    if (holders_.empty()) showMask(false);
    if (waiting_.empty()) {
        // The callback is taken out before it runs, so it runs once and may itself set a new one.
        if (const auto callback = std::exchange(showAllComplete_, {})) callback();
        if (!level::GamePopup::b_has()) SceneManager::getInstance().setTouchable(true);
    }
    if (holders_.empty() && mainValue().CURRENT_SCENE == MainValue::MAP_SCENE)
        meta::MapUI::getInstance().addMainUIMove();
    // The lists are asked again here, since the hook or the callback may have opened or queued a
    // panel.
    if (holders_.empty() && waiting_.empty()) ftue::FtueManager::getInstance().resumeAfterPanels();
}

// The mask stays touchable meanwhile: it swallows the second tap of a double tap.
void PanelManager::lockWhileEntering() {
    // One entering panel is enough to block touches on every holder and on the map.
    const bool entering =
        std::ranges::any_of(holders_, [](const auto& holder) { return holder->state() == State::Entering; });
    for (const auto& holder : holders_) holder->setTouchable(!entering);
    MapManager::getInstance().setTouchable(!entering);
}

}  // namespace app

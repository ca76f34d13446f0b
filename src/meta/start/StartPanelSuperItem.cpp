/*
 * Plays a super item's armature and lets a tap make it the level's choice. The choice lives in
 * GameController's superItemId map, keyed by level, not in the item, so siblings under one parent
 * share it. A tap moves the entry and switches the old and new items' movements together.
 */
#include "meta/start/StartPanelSuperItem.h"

#include <algorithm>

#include "app/AssetsManager.h"
#include "app/MainValue.h"
#include "app/scene/GameController.h"
#include "data/DataManager.h"
#include "data/tables/GoodData.h"
#include "data/tables/SuperItemKit.h"
#include "foundation/Util.h"
#include "runtime/armature/Armature.h"
#include "runtime/display/TouchEvent.h"

namespace meta {

// With no record or no armature the constructor ends before the touch listener is added, so such
// an item can never be chosen.
StartPanelSuperItem::StartPanelSuperItem(int goodsId) : goods_(data::GoodData::getGood(goodsId)) {
    if (!goods_) return;
    armature_ = app::AssetsManager::getInstance().creatArmature(
        foundation::Util::Format("Other/SuperItem{0}", goodsId));
    if (!armature_) return;
    addChild(armature_->display());
    armature_->addEventListener(rt::Event::COMPLETE, this, &StartPanelSuperItem::onComplete);
    addEventListener(rt::TouchEvent::TOUCH, this, &StartPanelSuperItem::onTouch);
}

void StartPanelSuperItem::play(const std::string& movement, rt::Callback callback) {
    // An empty callback leaves the earlier one in place, so other movements can play without
    // losing it.
    if (callback) callback_ = std::move(callback);
    // Set before playing, because onComplete goes by it to tell which movement has ended.
    currentMovementId_ = movement;
    if (armature_) armature_->play(movement, {.plays = 1});
}

bool StartPanelSuperItem::getUnlockStatus() const {
    return goods_ && data::user().getMaxLevel() >= goods_->unlocklv;
}

bool StartPanelSuperItem::getAvailableStatus() const {
    const auto* ids = data::SuperItemKit::getSuperItemByLevel(app::mainValue().SELECTED_LEVEL());
    return goods_ && ids && std::ranges::count(*ids, goods_->id) > 0;
}

void StartPanelSuperItem::onTouch(rt::TouchEvent& event) {
    if (!event.endedOn(this) || !getUnlockStatus() || !getAvailableStatus()) return;
    auto& choices = app::GameController::getInstance().superItemId;
    const int level = app::mainValue().SELECTED_LEVEL();
    const auto previous = choices.find(level);
    // Tapping the current choice again changes nothing and replays nothing.
    if (previous != choices.end() && previous->second == goods_->id) return;
    if (parent() && previous != choices.end()) {
        // The old choice is found by goods id among the siblings. Going from id 5 to id 7, item 5
        // plays Type_Unlock and this one Type_Selected; with no earlier choice only the latter
        // happens.
        for (const auto& sibling : parent()->children()) {
            auto* other = dynamic_cast<StartPanelSuperItem*>(sibling.get());
            if (other && other->goods_ && other->goods_->id == previous->second) other->play(Type_Unlock);
        }
    }
    play(Type_Selected);
    choices[level] = goods_->id;
}

void StartPanelSuperItem::onComplete() {
    if (currentMovementId_ == Type_Active && callback_) callback_();
}

void StartPanelSuperItem::GC() {
    if (armature_) app::AssetsManager::getInstance().clearArmature(armature_);
    armature_.reset();
    // Also lets go of whatever the callback captured.
    callback_ = {};
}

}  // namespace meta

#pragma once

#include <string>

#include "runtime/display/Sprite.h"

namespace data {
struct Goods;
}
namespace rt {
class Armature;
class TouchEvent;
}  // namespace rt

namespace meta {

/// One super item that a level may offer, to be chosen on the level start panel.
class StartPanelSuperItem : public rt::Sprite {
public:
    // The movements of its armature.
    static constexpr const char* Type_Locked = "1";
    static constexpr const char* Type_Active = "2";
    static constexpr const char* Type_Unlock = "3";
    static constexpr const char* Type_Selected = "4";
    static constexpr const char* Type_UnUsed = "5";

    /// Builds nothing for a goods id without a record.
    explicit StartPanelSuperItem(int goodsId);

    /// Plays a movement once. A callback replaces the one before, and runs whenever `Type_Active` ends.
    void play(const std::string& movement, rt::Callback callback = {});
    /// The player has reached the level at which it unlocks.
    bool getUnlockStatus() const;
    /// The selected level offers it.
    bool getAvailableStatus() const;
    const std::string& currentMovement() const { return currentMovementId_; }
    void GC();

private:
    void onTouch(rt::TouchEvent& event);
    void onComplete();

    const data::Goods* goods_ = nullptr;
    rt::Ptr<rt::Armature> armature_;
    rt::Callback callback_;
    std::string currentMovementId_;
};

}  // namespace meta

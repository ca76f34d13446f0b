#pragma once

#include <functional>

#include "toolkit/panel/AUI.h"

namespace toolkit {
class Fwin;
}

namespace meta {

/// The gate at the end of a region, which opens the next level for enough stars or for gems.
class UnlockBlockPanel : public toolkit::AUI {
public:
    /// Told how the visit ended: true only after an opening for stars. Guard it with its owner.
    using CallBack = std::function<void(bool openedFree)>;

    static UnlockBlockPanel& getInstance();
    UnlockBlockPanel();

    /// Fills and queues the gate. False, and nothing shows, when no gate stands at the highest level.
    static bool open(CallBack callBack = {});

    /// The one stored flag of all gates; while it is set, a region's last level leads straight on.
    static bool getPass();
    static void setPass(bool passed);

    /// Fills the gate of the highest unlocked level. False when there is none, or no open level behind it.
    bool setData(CallBack callBack = {});
    /// Queues nothing unless the gate has been filled.
    void addToShowList(bool isShowMask = true, int soundId = 0) override;
    void removeComplete() override;

private:
    void addCondition(int row, std::string_view text, bool met);
    void addButtons();
    void onBuy();
    void unlockFun();

    rt::Ptr<toolkit::Fwin> fwin_;
    rt::Ptr<rt::Node> starBg_;
    /// What each fill builds anew; null while the gate is not filled.
    rt::Ptr<rt::Sprite> content_;
    CallBack callBack_;
    int cost_ = 0;
    bool starsPass_ = false;
    bool isBuying_ = false;
};

}  // namespace meta

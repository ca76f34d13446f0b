#pragma once

#include <deque>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace rt {
class Quad;
}
namespace data {
struct Friend;
}
namespace meta {
struct RankData;
}
namespace toolkit {
class AUI;
}

namespace app {

class PanelHolder;
class Veil;

/// The layer of the modal panels: a first-in, first-out queue, panels stacked over it, and the mask under
/// them.
class PanelManager : public rt::Sprite {
public:
    PanelManager();
    static PanelManager& getInstance();

    /// Ask this before filling a panel, as the openers below do. False for a panel that is up: leave it
    /// alone. One that is still leaving completes its exit first, so that its clean-up cannot hit the new
    /// content.
    [[nodiscard]] bool prepareToShow(toolkit::AUI* panel);
    /// True from a panel's showing until it starts to leave.
    bool isShowing(const toolkit::AUI* panel) const;
    /// The panel on top, entering, shown or leaving; null when the layer is empty.
    toolkit::AUI* topPanel() const;
    /// True when no panel is entering or leaving.
    bool isSettled() const;
    /// The mask while it lies under the panels, else null.
    const rt::Quad* shownMask() const;

    /// Queues a panel. One that has to wait gets the mask in any case.
    void addToShowList(toolkit::AUI* ui, bool isShowMask = true);
    /// Closes the queued panel that is showing, and shows the next. Any other panel is ignored.
    void removeFromShowList(toolkit::AUI* ui);
    /// Shows a panel now, over whatever shows. Panels are always centred.
    void addPanel(toolkit::AUI* panel, bool center = true, bool isShowMask = true);
    void removePanel(toolkit::AUI* panel, bool needAnimation = true);

    void setMaskBg(double alpha = 0);
    /// Ticks the top panel, unless it is alone on the layer without the mask.
    void onWorldTimeRunHandler(double seconds);
    /// Runs once, when a panel has left and none is waiting.
    void setShowAllComplete(rt::Callback callBack);
    /// Drops the queue and lets every panel leave.
    void closeAll();
    /// Drops the queue and takes every panel away at once.
    void reset();

    /// Back eases: time, start value, change, duration, overshoot.
    static double easeOut(double t, double b, double c, double d, double s = 1);
    static double easeIn(double t, double b, double c, double d, double s = 1);

    // The openers fill a panel and queue it. Callers guard their callbacks with their owner.
    void addStartPanel();
    void addQuitPanel();
    void addWinPanel(int level, int score, int bestScore, int result);
    void addOverPanel(int level, int score, int bestScore, int result);
    /// Shown at once, not queued.
    void addLifePanel(bool startGameWithoutSelect = false, bool isShowMask = true);
    /// Shown at once, not queued. `callBack` runs when the shop has closed.
    void addBuyGemsPanel(rt::Callback callBack = {}, bool needMask = false);
    void addMovesPanel(std::function<void(bool bought)> callback);
    void addRetrievePanel(int gameType, rt::Callback onOk, rt::Callback onCancel);
    /// Shows nothing: runs the goal panel's closing hook, which starts the level.
    void addGameConditionPanel();
    /// The level-number banner.
    void addVinesPanel();
    void addLostTreasurePanel();
    void addLostBlockPanel();
    void showAdsPanel(bool isFirst = false);
    void showAdsNoWebPanel(bool isFirst = false);
    void addRankUpPanel(int level, int score, const meta::RankData& rankData, bool applyNewLevel = true);
    void addPassFriendLv(int level, const data::Friend* passFriend);
    void addUnlockEquipmentPanel(const std::string& goodsID);
    void addItemLockPanel(int id, int type);
    void addIceBombPanel();
    void addTresaureChestPanel();
    void addWoodenBoxPanel();
    void addCorpseFlowerPanel();
    void addFristCompletePanel();
    void addFriendProfileUI(const std::string& /*friendID*/) {}
    void addRegionRewardPanel(int level);
    void addSuggestItemPanel();
    void addPropsIntroPanel();

    /// Closes the first-purchase offer and grants the goods of the pack that was bought, 11 or 12.
    void firstPayScucess(int packId);

private:
    rt::Ptr<PanelHolder> holderOf(const toolkit::AUI* panel) const;
    void showNext(bool isShowMask);
    void showMask(bool shown);
    void onEntered(PanelHolder& holder);
    void completeRemoval(const rt::Ptr<PanelHolder>& holder);
    void lockWhileEntering();

    std::deque<rt::Ptr<toolkit::AUI>> waiting_;
    rt::Ptr<toolkit::AUI> currentQueued_;
    std::vector<rt::Ptr<PanelHolder>> holders_;  // bottom to top
    rt::Ptr<Veil> mask_;
    rt::Callback showAllComplete_;
};

}  // namespace app

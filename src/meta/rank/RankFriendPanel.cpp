#include "meta/rank/RankFriendPanel.h"

#include "app/scene/GameController.h"
#include "data/DataManager.h"
#include "meta/rank/RankHead.h"
#include "meta/rank/RankPanelData.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"
#include "toolkit/factory/OtherUIValue.h"

namespace meta {
namespace {

using namespace toolkit;

/// In the design's frame, so that on a taller screen the clouds stay under the share button.
constexpr rt::Point kBaseAt{320, 850};
/// Under the player's own plate, which it carries up.
constexpr rt::Point kArrowAt{420, 960};
constexpr rt::Point kOwnPlateAt{420, 580};
constexpr rt::Point kFriendPlateAt{220, 480};
/// Below the top bar's counters, which the dimmed screen leaves showing between the title's letters.
constexpr double kTitleY = 140;
/// Below the title's right end, and clear of the arrow's head once it has climbed.
constexpr FriendOverlay::CloseAt kCloseAt{20, 250};
constexpr double kMessageBottom = 690;

constexpr double kArrowFadeSeconds = 0.5;
constexpr double kClimbSeconds = 1.2;
constexpr double kArrowEndY = 450;
constexpr double kOwnPlateEndY = 380;

rt::Ptr<RankHead> plate(int backgroundId, const std::string& url, int rank, const std::string& name) {
    auto head = rt::make<RankHead>(backgroundId);
    head->setData(url, rank, name);
    return head;
}

}  // namespace

void RankFriendPanel::setData(int /*level*/, const RankData& rankData, bool applyNewLevel) {
    applyNewLevel_ = applyNewLevel;
    if (!rankData.fri) return releaseParts();
    build(OtherUIValue::IMAGE_RankFriendBottom, kBaseAt);
    arrow_ = addCentredPart(ui::picture(OtherUIValue::IMAGE_RankFriendArrow), kArrowAt);
    ownPlate_ = addPart(plate(BG_BLOCK_GOODS, data::user().getHeadUrl(), rankData.orderId + 1,
                              ui::tr("dialogBeatFriend_myname")),
                        kOwnPlateAt);
    friendPlate_ = addPart(plate(BG_SELF_FRAME, rankData.fri->pic, rankData.orderId + 2, rankData.fri->name),
                           kFriendPlateAt);
    addTitleAndButtons(OtherUIValue::ICON_PassFriendRank_title, kTitleY, kCloseAt,
                       "dialogBeatFriend_content01", kMessageBottom);
}

void RankFriendPanel::removeComplete() {
    FriendOverlay::removeComplete();
    if (applyNewLevel_) app::GameController::getInstance().hasNewLevel();
}

void RankFriendPanel::playScene() {
    popIn({ownPlate_, friendPlate_}, [this] {
        arrow_->setVisible(true);
        rt::tweenFrom(arrow_, kArrowFadeSeconds).alpha(0).onComplete(scene_.get(), [this] { climb(); });
    });
}

void RankFriendPanel::climb() {
    rt::tween(arrow_, kClimbSeconds).y(kArrowEndY);
    rt::tween(ownPlate_, kClimbSeconds).y(kOwnPlateEndY);
}

void RankFriendPanel::releaseParts() {
    ui::release(arrow_, ownPlate_, friendPlate_);
    FriendOverlay::releaseParts();
}

}  // namespace meta

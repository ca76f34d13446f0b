#include "meta/rank/PassFriendPanel.h"

#include "app/AssetsManager.h"
#include "app/scene/GameController.h"
#include "data/DataManager.h"
#include "meta/rank/Avatar.h"
#include "runtime/armature/Armature.h"
#include "toolkit/Ui.h"
#include "toolkit/factory/OtherUIValue.h"

namespace meta {
namespace {

using namespace toolkit;

constexpr rt::Point kBackdropAt{320, 480};
/// Low enough that the balloons clear the title and the close button.
constexpr rt::Point kFriendBalloonAt{-290, 325};
constexpr rt::Point kOwnBalloonAt{-220, 300};
/// Where the balloons bring the portraits' centres.
constexpr rt::Point kFriendPortraitAt{152, 481};
constexpr rt::Point kOwnPortraitAt{488, 493};
/// From the portrait's centre up to the middle of its balloon's banner, where the name is written.
constexpr double kNameRise = 168;
/// What the balloons' banners hold.
constexpr double kWidestName = 190;
/// Below the top bar's counters, which the dimmed screen leaves showing between the title's letters.
constexpr double kTitleY = 136;
/// Below the title's right end, and above the red balloon's crown.
constexpr FriendOverlay::CloseAt kCloseAt{2, 185};
constexpr double kMessageBottom = 740;

}  // namespace

void PassFriendPanel::setData(int /*level*/, const data::Friend& passFriend) {
    build(OtherUIValue::IMAGE_PassFriendBG, kBackdropAt);
    const auto friends = addBalloon("Other/PassFriendLV_Friend", kFriendBalloonAt);
    const auto friendPortrait = addPart(rt::make<Avatar>(passFriend.pic), kFriendPortraitAt);
    const auto friendName = addName(passFriend.name, kFriendPortraitAt);
    const auto own = addBalloon("Other/PassFriendLV_Self", kOwnBalloonAt);
    const auto ownPortrait = addPart(rt::make<Avatar>(data::user().getHeadUrl()), kOwnPortraitAt);
    const auto ownName = addName(ui::tr("dialogBeatFriend_myname"), kOwnPortraitAt);
    balloons_ = {{friends, {friendPortrait, ownPortrait, friendName}}, {own, {ownName}}};
    addTitleAndButtons(OtherUIValue::ICON_PassFriendLV_title, kTitleY, kCloseAt, "dialogPassFriend_content01",
                       kMessageBottom);
}

void PassFriendPanel::removeComplete() {
    FriendOverlay::removeComplete();
    app::GameController::getInstance().hasNewLevel();
}

rt::Ptr<rt::Armature> PassFriendPanel::addBalloon(std::string_view name, rt::Point at) {
    auto armature = app::AssetsManager::getInstance().creatArmature(name);
    if (armature) addPart(armature->display(), at);
    return armature;
}

rt::Ptr<rt::Node> PassFriendPanel::addName(const std::string& name, rt::Point portrait) {
    return addCentredPart(ui::fitted(ui::freeText("Blue", name), kWidestName),
                          {portrait.x, portrait.y - kNameRise});
}

void PassFriendPanel::playScene() {
    for (const Balloon& balloon : balloons_) {
        if (!balloon.armature) continue;
        balloon.armature->display()->setVisible(true);
        balloon.armature->addEventListener(rt::Event::COMPLETE, this, [parts = balloon.shownOnArrival] {
            for (const auto& part : parts) part->setVisible(true);
        });
        balloon.armature->play("1", {.plays = 1});
    }
}

void PassFriendPanel::releaseParts() {
    for (const Balloon& balloon : std::exchange(balloons_, {}))
        app::AssetsManager::getInstance().clearArmature(balloon.armature);
    FriendOverlay::releaseParts();
}

}  // namespace meta

/*
 * Builds and plays the shared part of the friend overlays. A subclass calls build first, which
 * makes scene_, and then addTitleAndButtons and its own addPart calls, which put hidden parts into
 * scene_. Once the panel is active, the parts pop in as a chain of callbacks: the backdrop, then
 * the title, message and buttons, then the subclass's playScene. Closing releases the parts, so
 * each showing needs a fresh build.
 */
#include "meta/rank/FriendOverlay.h"

#include "app/MainValue.h"
#include "toolkit/Ui.h"
#include "toolkit/tween/EFTTween.h"

namespace meta {
namespace {

using namespace toolkit;
using app::MainValue;

constexpr double kDimAlpha = 0.4;
constexpr double kMiddle = MainValue::GAME_WIDTH / 2.0;
/// White system text: the number style has no Chinese glyphs, and its stand-in is dark on the dim map.
constexpr std::string_view kMessageStyle = "SysWhite";
constexpr double kWidestMessage = 600;
constexpr double kShareBottom = 870;
constexpr int kShareWidth = 260;
constexpr double kPopInterval = 0.1;

}  // namespace

void FriendOverlay::active() {
    AUI::active();
    // scene_ is null when the subclass built nothing, and then there is no chain to start.
    if (!scene_) return;
    popIn({backdrop_}, [this] { popIn(titleAndButtons_, [this] { playScene(); }); });
}

void FriendOverlay::removeComplete() {
    AUI::removeComplete();
    releaseParts();
}

void FriendOverlay::build(std::string_view backdrop, rt::Point centre) {
    // This call is virtual, so a subclass drops its own parts of the last showing too. It must
    // therefore fill its fields after build, not before.
    releaseParts();
    const double width = app::mainValue().visibleWidth();
    const double height = app::mainValue().visibleHeight();
    add<rt::Quad>(width, height, 0x000000)->setAlpha(kDimAlpha);
    // Centres the design on the visible area: with 1136 visible and 960 designed, the scene starts
    // 88 down, and the parts can keep to design coordinates.
    scene_ = ui::put(this, rt::make<rt::Sprite>(), (width - MainValue::GAME_WIDTH) / 2,
                     (height - MainValue::GAME_HEIGHT) / 2);
    backdrop_ = addCentredPart(ui::picture(backdrop), centre);
}

void FriendOverlay::addTitleAndButtons(std::string_view title, double titleY, CloseAt closeAt,
                                       std::string_view messageKey, double messageBottom) {
    // A pop-in ends at scale 1, so the fitted text needs a holder.
    const auto message = rt::make<rt::Sprite>();
    message->addChild(ui::fitted(ui::text(kMessageStyle, ui::tr(messageKey)), kWidestMessage));
    const auto close = ui::button(BTN_CLOSE);
    // A button 60 wide with `fromRight` 20 has its centre at 640 - 60 - 20 = 560.
    const double closeX = MainValue::GAME_WIDTH - close->width() - closeAt.fromRight;
    const auto share = ui::button(BTN_GREEN, ui::tr("button_share"), kShareWidth);
    titleAndButtons_ = {addCentredPart(ui::picture(title), {kMiddle, titleY}),
                        addCentredPart(message, {kMiddle, messageBottom - message->height() / 2}),
                        addCentredPart(close, {closeX, closeAt.y}),
                        addCentredPart(share, {kMiddle, kShareBottom - share->height() / 2})};
    ui::onTap(close, this, &FriendOverlay::removeFromShowList);
    ui::onTap(share, this, &FriendOverlay::removeFromShowList);
}

rt::Ptr<rt::Node> FriendOverlay::addPart(rt::Ptr<rt::Node> part, rt::Point at) {
    // An empty stand-in for a missing part keeps the chain of steps going.
    if (!part) part = rt::make<rt::Sprite>();
    part->setVisible(false);
    return ui::put(scene_, part, at.x, at.y);
}

rt::Ptr<rt::Node> FriendOverlay::addCentredPart(rt::Ptr<rt::Node> part, rt::Point centre) {
    if (part) part->centerPivot();
    return addPart(std::move(part), centre);
}

void FriendOverlay::popIn(const Parts& parts, rt::Callback then) {
    EFTTween::getInstance().pushTeamScaleAppear(parts, kPopInterval, scene_.get(), std::move(then));
}

void FriendOverlay::releaseParts() {
    removeChildren(true);
    titleAndButtons_.clear();
    backdrop_.reset();
    scene_.reset();
}

}  // namespace meta

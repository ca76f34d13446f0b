/*
 * Takes a redeem code from typing to its result. The panel starts in kEntry; send sets waiting_,
 * and changeState ends that wait with one of three outcomes, until reset brings the entry form
 * back. The text field stands on the native stage, not among the panel's children, so the panel's
 * own visibility does not govern it: active shows it, while send, disappear and reset hide it.
 * Codes sent and server answers are counted separately, so that late or surplus replies can be
 * told apart.
 */
#include "shop/redeem/TokenPanel.h"

#include "app/load/LoadingManager.h"
#include "data/DataManager.h"
#include "foundation/JsonFields.h"
#include "online/net/MsgSender.h"
#include "online/stats/StatisticsManagerNew.h"
#include "runtime/device/TextField.h"
#include "runtime/display/Stage.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/Fwin.h"

namespace shop {
namespace {

using namespace toolkit;

constexpr double kLabelY = 105;
constexpr double kCodeGap = 20;
constexpr int kCodeWidth = 410;
/// Low enough that the note keeps clear of the tall code field.
constexpr double kNoteY = 248;
/// High enough that a result of two lines stands midway in the parchment under the ribbon.
constexpr double kResultY = 176;
constexpr int kLineWidth = 400;
constexpr int kButtonWidth = 280;
/// Scaled whole, so that the rounded button keeps its shape.
constexpr double kButtonScale = 0.9;
constexpr double kButtonBottomGap = 30;

// In screen pixels.
constexpr rt::Point kFieldSize{360, 40};
constexpr double kFieldDrop = 2;
constexpr int kFieldTextSize = 28;

// The look and language key of an outcome's line. The rows of kResults must follow the order of
// State, since changeState indexes them by outcome - kNoConnection: kRejected is 3, so 3 - 1 = 2
// picks the third row.
struct Result {
    std::string_view style;
    std::string_view key;
};

/// By state, from `kNoConnection` on.
constexpr Result kResults[] = {{"SysRed", "ExchangePanel_Fail_disconnect"},
                               {"SysGreen", "ExchangePanel_win"},
                               {"SysRed", "ExchangePanel_Fail"}};

}  // namespace

TokenPanel::TokenPanel() {
    const auto frame = add<Fwin>(Fwin::TOKEN_PANEL, ui::tr("ExchangePanel_title"));
    middle_ = frame->contentCenterX();
    ui::onTap(frame->getCloseBtn(), this, &TokenPanel::removeFromShowList);

    form_ = add<rt::Sprite>();
    const auto label =
        ui::putCenteredX(form_, ui::text("SysBrown", ui::tr("ExchangePanel_inputCode")), middle_, kLabelY);
    codeBackground_ = ui::putCenteredX(form_, ui::background(BG_TOKEN_CODE, kCodeWidth), middle_,
                                       kLabelY + ui::heightOf(label) + kCodeGap);
    const auto button =
        ui::scaled(ui::button(BTN_GREEN, ui::tr("ExchangePanel_exchange"), kButtonWidth), kButtonScale);
    // The button belongs to the panel and not to form_, so it stays when changeState hides the
    // form, and then serves to close the window.
    ui::onTap(ui::putCenteredX(this, button, middle_, frame->height() - kButtonBottomGap - button->height()),
              this, &TokenPanel::onButton);

    const rt::TextFormat format{.face = "黑体",
                                .size = kFieldTextSize,
                                .color = 0xFFFFFF,
                                .bold = true,
                                .align = rt::TextAlign::Center};
    field_ = rt::nativeStage().add<rt::TextField>(kFieldSize.x, kFieldSize.y, format, MAX_CHARS);
    // This comes last because reset uses middle_, form_ and field_.
    reset();
}

void TokenPanel::reset() {
    // The loading display is taken down only if a wait was running, which keeps it paired with the
    // one added in send. A reply that arrives after this finds waiting_ false and leaves the entry
    // form alone.
    if (std::exchange(waiting_, false)) app::LoadingManager::getInstance().removeGameLoading();
    state_ = kEntry;
    ui::release(sentCode_);
    showLine("SysGreen", "ExchangePanel_onceTime", kNoteY);
    form_->setVisible(true);
    field_->setVisible(false);
    field_->setText({});
}

void TokenPanel::active() {
    AUI::active();
    // The field is outside the panel's layout, so it is placed over the code box at each
    // activation, once the panel has its position.
    const rt::Point center = codeBackground_->getBounds(nullptr).center();
    ui::centerAt(field_, center.x, center.y + kFieldDrop);
    field_->setVisible(true);
    field_->focus();
}

void TokenPanel::disappear() {
    field_->setVisible(false);
}

void TokenPanel::removeComplete() {
    AUI::removeComplete();
    reset();
}

void TokenPanel::onButton() {
    // Once there is an outcome, the same button closes the window. During a wait a tap does
    // nothing, so one code is under way at a time.
    if (state_ != kEntry) return removeFromShowList();
    if (waiting_) return;
    if (!field_->text().empty()) return send();
    showLine("SysRed", "ExchangePanel_inputNull", kNoteY);
    field_->focus();
}

void TokenPanel::send() {
    const std::string code = field_->text();
    // A drawn copy of the code takes the place of the hidden native field during the wait, shrunk
    // if wider than 360.
    sentCode_ = ui::putOn(form_, ui::fitted(ui::text("SysWhite", code), kFieldSize.x), codeBackground_);
    field_->setVisible(false);
    waiting_ = true;
    app::LoadingManager::getInstance().addGameLoading();
    // The request keeps its own number. If code 1 fails after code 2 was sent, 1 differs from 2
    // and the failure does not end the newer wait.
    const auto onFailure = [this, request = ++codesSent_] {
        if (request == codesSent_) changeState(kNoConnection);
    };
    online::MsgSender::sendExchangeCode(code, rt::guard(this, onFailure));
}

bool TokenPanel::takeAnswer() {
    // A failed connection does not count as an answer, so a server reply that still comes for that
    // code is accepted. With 2 sent and 1 taken, one more reply passes and the next is refused.
    if (answersTaken_ == codesSent_) return false;
    ++answersTaken_;
    return true;
}

void TokenPanel::onFail() {
    if (takeAnswer()) changeState(kRejected);
}

void TokenPanel::onSucceed(const rt::Json& reward) {
    if (!takeAnswer()) return;
    // The server has used the code up, so the gems are due even if the window no longer waits for them.
    if (const int gems = foundation::intField(reward, "cash"); gems > 0) {
        data::user().setCash(gems);
        online::StatisticsManagerNew::earnedOG(online::StatisticsManagerNew::EarnedCode, gems);
    }
    // This is reached even without a positive "cash" member: the credit is skipped, but the window
    // still reports success.
    changeState(kSuccess);
}

void TokenPanel::changeState(State outcome) {
    // The first outcome of a wait wins; later ones, or one after reset, return here before
    // touching the loading display or the result line.
    if (!std::exchange(waiting_, false)) return;
    app::LoadingManager::getInstance().removeGameLoading();
    state_ = outcome;
    ui::release(sentCode_);
    form_->setVisible(false);
    const Result& result = kResults[outcome - kNoConnection];
    showLine(result.style, result.key, kResultY);
}

void TokenPanel::showLine(std::string_view style, std::string_view key, double y) {
    ui::release(line_);
    line_ = ui::putCenteredX(this, ui::text(style, ui::tr(key), kLineWidth, "C"), middle_, y);
}

}  // namespace shop

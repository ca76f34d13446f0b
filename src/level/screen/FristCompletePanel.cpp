/*
 * Builds the welcome dialog in its constructor: a titled frame, a picture, two texts and two
 * buttons. Either button takes the dialog off the screen, and nothing else is reported back.
 */
#include "level/screen/FristCompletePanel.h"

#include "runtime/core/Scope.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/UICommonPanel.h"
#include "toolkit/tween/ObjectMouseController.h"

namespace level {

using namespace toolkit;

namespace {

constexpr double kFrameY = 160;
constexpr double kTitleY = 40;
constexpr double kPictureScale = 0.75;
// The subtitle, the text and the button are placed from the frame's top, so they move along with
// kFrameY: at 160 they stand at 300, 380 and 612.
constexpr double kSubtitleY = kFrameY + 140;
constexpr double kTextY = kFrameY + 220;
constexpr int kTextWidth = 480;
constexpr double kButtonY = kFrameY + 452;

}  // namespace

FristCompletePanel& FristCompletePanel::getInstance() {
    return rt::scoped<FristCompletePanel>();
}

FristCompletePanel::FristCompletePanel() {
    const auto frame = ui::put(
        this, rt::make<UICommonPanel>(BG_H_ONE, ui::tr("dialogWelcome_title01"), 0, false), 0, kFrameY);
    frame->setTitle(BG_H_ONE, ui::tr("dialogWelcome_title01"), 0, 1, 0, kTitleY);
    // The frame stands at x 0, so half its width is also the middle in the dialog's own
    // coordinates.
    const double middle = frame->Width() / 2;
    ui::put(this, ui::scaled(ui::picture("bigStar"), kPictureScale));
    ui::putCenteredX(this, ui::text("SysGreen", ui::tr("dialogWelcome_title02")), middle, kSubtitleY);
    ui::putCenteredX(this, ui::text("SysBrown", ui::tr("dialogWelcome_content"), kTextWidth, "C"), middle,
                     kTextY);

    const auto goOn =
        ui::putCenteredX(this, ui::button(BTN_GREEN, ui::tr("button_continue")), middle, kButtonY);
    ObjectMouseController::getInstance().addObjControl(goOn);
    const auto close = ui::putCentered(this, ui::button(BTN_CLOSE_BLUE), frame->Width() - 50, kFrameY + 30);
    // Continue and close do the same thing.
    for (const auto& button : {goOn, close}) ui::onTap(button, this, &AUI::removeFromShowList);
}

}  // namespace level

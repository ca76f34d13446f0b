#include "shop/quit/QuitPanel.h"

#include "app/MainValue.h"
#include "data/tables/Goods.h"
#include "level/hud/GameScenePanel.h"
#include "level/screen/GameUI.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/Fwin.h"

namespace shop {
namespace {

using namespace toolkit;

constexpr double kPictureY = 90;
constexpr double kDescriptionY = 396;
constexpr double kWidestText = 600;
constexpr double kQuitLeft = 77;
constexpr double kButtonGap = 15;
/// The buttons' middle line, low enough that they clear the parchment's lower edge.
constexpr double kButtonsY = 516;

/// False from the moment that the level has a result.
bool levelIsOpen() {
    return app::mainValue().CURRENT_SCENE == app::MainValue::GAME_SCENE &&
           !level::GameUI::GetInstance().isDecided();
}

}  // namespace

QuitPanel::QuitPanel() {
    const auto frame = add<Fwin>(Fwin::EXIT_PANEL, ui::tr("dialogQuit_title"));
    // The winged heart is drawn symmetric, so it stands on the line of the title and the buttons, which the
    // frame keeps left of its middle for the shadow on its right. The description, nearly as wide as the
    // frame, keeps to the middle: its closing "！" shows only in the left of its place, so it reads centred.
    ui::putCenteredX(this, ui::goodsPicture(data::GoodsId::kLifeRefill), frame->contentCenterX(), kPictureY);
    ui::putCenteredX(this, ui::fitted(ui::text("SysRed", ui::tr("dialogQuit_desc")), kWidestText),
                     frame->width() / 2, kDescriptionY);
    const auto quit = rt::make<SpeBtn>(BTN_RED_LEFT, ui::tr("button_Quit"));
    const auto back = rt::make<SpeBtn>(BTN_GREEN_RIGHT, ui::tr("button_back"));
    ui::onTap(ui::put(this, quit, kQuitLeft + quit->width() / 2, kButtonsY), this, &QuitPanel::quit);
    ui::onTap(ui::put(this, back, quit->x() + quit->width() + kButtonGap, kButtonsY), this,
              &QuitPanel::removeFromShowList);
}

void QuitPanel::setData() {
    if (levelIsOpen()) quitType = false;
}

void QuitPanel::quit() {
    removeFromShowList();
    if (!levelIsOpen()) return;
    quitType = true;
    level::GameUI::GetInstance().showGameResultPanelByResult(
        level::GameScenePanel::getInstance().getExitType());
}

}  // namespace shop

#include "shop/notice/ServicePanel.h"

#include "toolkit/Ui.h"
#include "toolkit/layer/AlertManager.h"

namespace shop {
namespace {

using namespace toolkit;

/// High enough that the title stands on the ribbon's face, clear of its gold stripe.
constexpr double kTitleY = 38;
constexpr int kTitleWidth = 400;
constexpr rt::Point kClose{533, 50};
/// Where the three contact lines stand in the parchment's middle.
constexpr rt::Point kContacts{150, 215};
constexpr double kContactGap = 10;
constexpr int kOkWidth = 260;
constexpr double kOkY = 460;

}  // namespace

void ServicePanel::initUI() {
    GC();
    const double middle = addChild(ui::background(BG_H_ONE))->width() / 2;
    ui::putCenteredX(this, ui::text("Blue", ui::tr("ServicePanel_title"), kTitleWidth, "C"), middle, kTitleY);

    double y = kContacts.y;
    for (const char* key : {"ServicePanel_weixin", "ServicePanel_tel", "ServicePanel_QQ"}) {
        y += ui::heightOf(ui::put(this, ui::freeText("Blue", ui::tr(key)), kContacts.x, y)) + kContactGap;
    }

    const auto close = [] { AlertManager::getInstance().removeServicePanel(); };
    ui::onTap(ui::put(this, ui::button(BTN_CLOSE_BLUE), kClose.x, kClose.y), this, close);
    ui::onTap(ui::putCenteredX(this, ui::button(BTN_GREEN, ui::tr("button_ok"), kOkWidth), middle, kOkY),
              this, close);
}

}  // namespace shop

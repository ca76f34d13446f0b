#include "meta/daily/DownNewVersionUI.h"

#include "runtime/device/Device.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/Fwin.h"

namespace meta {
namespace {

using namespace toolkit;

// The game's icon heads the prompt, so that the two lines do not float in an empty parchment.
constexpr double kIconY = 128;
constexpr double kIconScale = 0.75;
/// Under the icon.
constexpr double kFirstLineY = 345;
constexpr double kLineGap = 15;
constexpr double kWidestLine = 530;
/// Centres the button on the wood under the parchment.
constexpr double kButtonY = 575;

struct Version {
    std::string text;
};

}  // namespace

void DownNewVersionUI::setVersionStr(std::string version) {
    rt::scoped<Version>().text = std::move(version);
}

const std::string& DownNewVersionUI::versionStr() {
    return rt::scoped<Version>().text;
}

DownNewVersionUI::DownNewVersionUI() {
    const auto frame = add<Fwin>(Fwin::BAG_SHOW_ADS, "游戏更新");
    const double middle = frame->contentCenterX();
    ui::putCenteredX(this, ui::scaled(ui::picture("appIcon"), kIconScale), middle, kIconY);
    const auto first =
        ui::putCenteredX(this, ui::fitted(ui::text("SysYellow", "有新的版本:" + versionStr()), kWidestLine),
                         middle, kFirstLineY);
    ui::putCenteredX(this, ui::text("SysYellow", "是否立即更新游戏?"), middle,
                     kFirstLineY + ui::heightOf(first) + kLineGap);
    const auto update = ui::put(this, rt::make<SpeBtn>(BTN_GREEN, "确定"), middle, kButtonY);
    ui::onTap(update, this, &DownNewVersionUI::openDownloadPage);
    ui::onTap(frame->getCloseBtn(), this, &DownNewVersionUI::removeFromShowList);
}

void DownNewVersionUI::openDownloadPage() {
    rt::device::openUrl(ui::tr("updata_url"));
    removeFromShowList();
}

}  // namespace meta

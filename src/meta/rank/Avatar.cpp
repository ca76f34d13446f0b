/*
 * Fills a sprite with a portrait, either the default picture at once or a downloaded one later;
 * both ways end in showPicture, which gives the picture a fixed size and centres it.
 */
#include "meta/rank/Avatar.h"

#include "foundation/download/RscImageManager.h"
#include "toolkit/Ui.h"
#include "toolkit/factory/OtherUIValue.h"

namespace meta {

using namespace toolkit;
using foundation::RscImageManager;

Avatar::Avatar(const std::string& url) {
    if (url.empty()) {
        showPicture(ui::picture(OtherUIValue::BMP_DEFAULTHEAD));
        return;
    }
    RscImageManager::getInstance().loadAvaIcon(url,
                                               rt::guard(this, [this](const rt::Ptr<rt::Texture>& texture) {
                                                   showPicture(rt::make<rt::Image>(texture));
                                               }));
}

void Avatar::showPicture(const rt::Ptr<rt::Node>& picture) {
    // Without a picture the sprite stays empty, and the sizing below would dereference null.
    if (!picture) return;
    picture->setWidth(RscImageManager::kAvatarRect.width);
    picture->setHeight(RscImageManager::kAvatarRect.height);
    ui::putCentered(this, picture);
}

}  // namespace meta

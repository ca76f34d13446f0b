#include "toolkit/widget/CenterSprite.h"

#include "foundation/UtilHelp.h"

namespace toolkit {

CenterSprite::CenterSprite(rt::Ptr<rt::Node> content, double offsetX, double offsetY)
    : content_(addChild(std::move(content))) {
    setTouchable(false);
    if (!content_) return;
    refresh();
    if (offsetX != 0) content_->setX(offsetX);
    if (offsetY != 0) content_->setY(offsetY);
}

rt::Ptr<CenterSprite> CenterSprite::filling(rt::Ptr<rt::Node> content, double offsetX, double offsetY) {
    return content ? rt::make<CenterSprite>(std::move(content), offsetX, offsetY) : nullptr;
}

void CenterSprite::refresh() {
    foundation::UtilHelp::centerXY(content_);
}

}  // namespace toolkit

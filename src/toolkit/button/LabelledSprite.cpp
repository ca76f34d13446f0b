/*
 * Adds and centres one label; the position setters do nothing without it.
 */
#include "toolkit/button/LabelledSprite.h"

namespace toolkit {

void LabelledSprite::setFontX(double x) {
    if (label_) label_->setX(x);
}

void LabelledSprite::setFontY(double y) {
    if (label_) label_->setY(y);
}

void LabelledSprite::addLabel(rt::Ptr<rt::Node> label, const rt::Node& picture) {
    label_ = addChild(std::move(label));
    if (label_) label_->setTouchable(false);
    centerLabelOn(picture);
}

void LabelledSprite::centerLabelOn(const rt::Node& picture) {
    if (!label_) return;
    // A label 40 wide over a picture 100 wide gets x = 30; a wider label gets a negative x.
    label_->setPosition((picture.width() - label_->width()) / 2, (picture.height() - label_->height()) / 2);
}

}  // namespace toolkit

/*
 * Gives panels short calls to make, measure, centre and tap nodes. The makers, apart from picture,
 * go through UIEngine::installed() at the time of the call and leave the drawing to its factories
 * or to iOther. The placing helpers work from a node's present size and keep no link to it.
 */
#include "toolkit/Ui.h"

#include "app/Language.h"
#include "app/MainValue.h"
#include "foundation/UtilHelp.h"
#include "toolkit/factory/OtherFac.h"
#include "toolkit/factory/ReturnBgF.h"
#include "toolkit/factory/UIEngine.h"

namespace toolkit::ui {

std::string tr(std::string_view key) {
    return app::Language::getLanguage(key);
}

rt::Ptr<rt::Node> text(std::string_view style, std::string_view text, int width, std::string_view align,
                       int lineGap, int spacing) {
    return UIEngine::installed().getFont()->getFontsBmp(style, text, width, align, lineGap, spacing);
}

rt::Ptr<rt::Node> freeText(std::string_view style, std::string_view text, int width, std::string_view align,
                           int lineGap, int spacing) {
    return UIEngine::installed().getFont()->getFreeText(style, text, width, align, lineGap, spacing);
}

rt::Ptr<rt::Node> number(std::string_view style, long long value) {
    // The digits go through the bitmap style, so a negative value also needs a minus sign among
    // the style's glyphs.
    return text(style, std::to_string(value));
}

rt::Ptr<rt::Image> icon(int id) {
    return UIEngine::installed().getFacIcon()->getIcon(id);
}

rt::Ptr<rt::Node> background(int id, int width, int height) {
    IFacGrid& grid = *UIEngine::installed().getFacGrid();
    // The id alone decides which factory call is made. A Fixed background leaves the switch and
    // reaches getBmp, which is given neither width nor height.
    switch (ReturnBgF::sizingOf(id)) {
        case Sizing::Both:
            return grid.getNineGridBmp(id, width, height);
        case Sizing::BothAndOffset:
            return grid.getNineGridBmp2(id, width, height, 0);
        case Sizing::Width:
            return grid.getThreeGridLMR(id, width, height);
        case Sizing::Height:
            return grid.getThreeTMU(id, width, height);
        case Sizing::Fixed:
            break;
    }
    return grid.getBmp(id);
}

rt::Ptr<CustomButton> button(int id) {
    return UIEngine::installed().getFacBtn()->getBtn(id);
}

rt::Ptr<CustomButton> button(int id, std::string_view label, int width, double fontScale) {
    return UIEngine::installed().getFacBtn()->getSpecBtnBy(id, label, width, false, fontScale);
}

rt::Ptr<rt::Image> bitmap(std::string_view name) {
    // The result is unused, but the call stays ahead of the read of iOther, so that the engine is
    // asked for first.
    UIEngine::installed();
    return app::mainValue().iOther->getBitmap(name);
}

rt::Ptr<rt::Image> goodsPicture(int goodsId) {
    // Goods id 5 asks for the bitmap "daoju5", so a new goods id needs a bitmap named by the same
    // pattern.
    return bitmap("daoju" + std::to_string(goodsId));
}

rt::Ptr<rt::Image> picture(std::string_view name) {
    return namedImage(embeddedTexture(name), name);
}

double widthOf(NodeRef node) {
    return node ? node->width() : 0;
}

double heightOf(NodeRef node) {
    return node ? node->height() : 0;
}

void centerX(NodeRef node, double width, double offset) {
    foundation::UtilHelp::playerXCentered(node, width, offset);
}

void centerY(NodeRef node, double height, double offset) {
    foundation::UtilHelp::playerYCentered(node, height, offset);
}

void centerAt(NodeRef node, double x, double y) {
    // A node of 100 by 40 centred at (300, 200) gets the position (250, 180). The size is read
    // once, so a node that is scaled or refilled later must be centred again.
    if (node) node->setPosition(x - node->width() / 2, y - node->height() / 2);
}

void centerOn(NodeRef node, NodeRef sibling, double dx, double dy) {
    // A null sibling counts as the point (0, 0), so the node is then centred on (dx, dy) itself.
    const rt::Point center = sibling ? sibling->bounds().center() : rt::Point{};
    centerAt(node, center.x + dx, center.y + dy);
}

void onTap(NodeRef node, const rt::Object* owner, rt::Callback action) {
    if (!node) return;
    // The owner is handed over with the listener as its key, so two owners can each have an action
    // on one node. Touches that have not ended on the node pass through without effect.
    node->addEventListener<rt::TouchEvent>(rt::TouchEvent::TOUCH, owner,
                                           [node, action = std::move(action)](rt::TouchEvent& event) {
                                               if (event.endedOn(node.get())) action();
                                           });
}

}  // namespace toolkit::ui

/*
 * Passes each button request on to `ReturnBtnF` and returns what that builds. Nothing is stored
 * here, and the unnamed flags are dropped on the way.
 */
#include "toolkit/factory/FacBtn.h"

#include "runtime/core/Scope.h"
#include "toolkit/factory/ReturnBtnF.h"

namespace toolkit {

FacBtn& FacBtn::getInstance() {
    return rt::scoped<FacBtn>();
}

rt::Ptr<CustomButton> FacBtn::getBtn(int id, bool, bool center) {
    return ReturnBtnF::getBtnNoNameNoWH(id, center);
}

// A width of 0 is handed on as it is; turning it into the art's own size is left to `ReturnBtnF`.
// The order of arguments changes, since the flag between width and font scale falls away.
rt::Ptr<CustomButton> FacBtn::getSpecBtnBy(int id, std::string_view label, int width, bool,
                                           double fontScale) {
    return ReturnBtnF::getSpecBtnBy(id, label, width, fontScale);
}

rt::Ptr<BtnTab> FacBtn::getTabBtn(int id, std::string_view label, int width) {
    return ReturnBtnF::getBtnTab(id, label, width);
}

rt::Ptr<BtnTab> FacBtn::getBtnTabNoName(int id) {
    return ReturnBtnF::getBtnTabNoName(id);
}

rt::Ptr<BtnTab> FacBtn::getBtnTabNoNameWH(int id, int width) {
    return ReturnBtnF::getBtnTabNoNameWH(id, width);
}

rt::Ptr<BtnTab> FacBtn::getBtnTabWidAndHigh(int id, int width, int height) {
    return ReturnBtnF::getBtnTabWidAndHigh(id, width, height);
}

rt::Ptr<CustomButton> FacBtn::getBtnNoNameWithHeight(int id, int height) {
    return ReturnBtnF::getBtnNoNameWithHeight(id, height);
}

}  // namespace toolkit

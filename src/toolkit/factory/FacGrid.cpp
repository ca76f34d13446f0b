/*
 * Hands each background request to the `ReturnBgF` function for its kind of stretch: both ways,
 * width only, height only or none.
 */
#include "toolkit/factory/FacGrid.h"

#include "runtime/core/Scope.h"
#include "toolkit/factory/FACValue.h"
#include "toolkit/factory/ReturnBgF.h"

namespace toolkit {

FacGrid& FacGrid::getInstance() {
    return rt::scoped<FacGrid>();
}

FacGrid::FacGrid() {
    // Puts the atlases in place before this instance can build a background. Making another
    // instance is harmless, since INIT loads only once.
    FACValue::INIT();
}

rt::Ptr<rt::Node> FacGrid::getNineGridBmp(int id, int width, int height) {
    return ReturnBgF::getBgWithWH(id, width, height);
}

rt::Ptr<rt::Node> FacGrid::getNineGridBmp2(int id, int width, int height, int offset) {
    return ReturnBgF::getBgWithWH2(id, width, height, offset);
}

rt::Ptr<rt::Node> FacGrid::getThreeGridLMR(int id, int width, int) {
    return ReturnBgF::getBgW(id, width);
}

rt::Ptr<rt::Node> FacGrid::getThreeTMU(int id, int, int height) {
    return ReturnBgF::getBgH(id, height);
}

rt::Ptr<rt::Node> FacGrid::getBmp(int id) {
    return ReturnBgF::getBgNoWH(id);
}

}  // namespace toolkit

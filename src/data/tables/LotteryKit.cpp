#include "data/tables/LotteryKit.h"

#include "data/save/Storage.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Scope.h"

namespace data {

LotteryKit& LotteryKit::getInstance() {
    return rt::scoped<LotteryKit>();
}

bool LotteryKit::getLotteryAllow() const {
    return rt::wallMillis() >= allowedFrom_;
}

void LotteryKit::setLotteryTime() {
    allowedFrom_ = rt::wallMillis() + GAPTIME;
    Storage::saveLotteryTime(allowedFrom_);
}

}  // namespace data

/*
 * Keeps the device's identity in one scoped object for later readers, and stamps the save with the
 * time of a promotion.
 */
#include "app/load/Viderada.h"

#include "data/save/Storage.h"
#include "foundation/DriverUtil.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Scope.h"

namespace app {
namespace {

struct Identity {
    std::string deviceId;
};

}  // namespace

void Viderada::init() {
    rt::scoped<Identity>().deviceId = foundation::DriverUtil::getAndroidUIID();
}

// Empty until `init` has run.
const std::string& Viderada::deviceId() {
    return rt::scoped<Identity>().deviceId;
}

void Viderada::onPromotionShown() {
    data::Storage::saveADTime(static_cast<double>(rt::wallMillis()));
}

}  // namespace app

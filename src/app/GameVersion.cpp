/*
 * Keeps the current version in scoped storage, starting from the built-in one.
 */
#include <fmt/ranges.h>

#include "app/VQJ.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"

namespace app {
namespace {

struct Version {
    VersionTriple triple = MainValue::kBuiltInVersion;
};

}  // namespace

const VersionTriple& VQJ::gameVersion() {
    return rt::scoped<Version>().triple;
}

void VQJ::setGameVersion(const VersionTriple& version) {
    VersionTriple& current = rt::scoped<Version>().triple;
    // The third number is not compared: 1.5.2 may replace 1.5.7. A refused version is logged and
    // changes nothing.
    if (version[0] < current[0] || version[1] < current[1]) {
        rt::log("VQJ 版本错误：服务器 {}   客户端 {}", fmt::join(version, ","), fmt::join(current, ","));
        return;
    }
    current = version;
}

}  // namespace app

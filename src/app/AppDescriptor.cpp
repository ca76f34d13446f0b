/*
 * Reads three descriptor texts in `init` and keeps them in scoped storage, into which the getters
 * return references.
 */
#include "app/AppDescriptor.h"

#include "runtime/core/Scope.h"
#include "runtime/store/Descriptor.h"

namespace app {
namespace {

struct Texts {
    std::string version;
    std::string bundleId;
    std::string time;
};

}  // namespace

void AppDescriptor::init() {
    // The order must follow the fields of `Texts`; calling this again replaces all three.
    rt::scoped<Texts>() = {rt::descriptorText("versionNumber"), rt::descriptorText("id"),
                           rt::descriptorText("time")};
}

const std::string& AppDescriptor::getVersion() {
    return rt::scoped<Texts>().version;
}

const std::string& AppDescriptor::getBundleID() {
    return rt::scoped<Texts>().bundleId;
}

const std::string& AppDescriptor::getTime() {
    return rt::scoped<Texts>().time;
}

}  // namespace app

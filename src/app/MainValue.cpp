#include "app/MainValue.h"

#include "runtime/core/Scope.h"

namespace app {

MainValue& mainValue() {
    return rt::scoped<MainValue>();
}

}  // namespace app

#include "app/scene/SceneManager.h"

#include "runtime/core/Scope.h"

namespace app {

SceneManager& SceneManager::getInstance() {
    return rt::scoped<SceneManager>();
}

}  // namespace app

/*
 * Builds the loading overlay from a veil and a caption at its centre, shared as one scoped
 * instance.
 */
#include "app/load/GameLoading.h"

#include "app/load/Pictures.h"
#include "app/ui/Veil.h"
#include "runtime/core/Scope.h"

namespace app {

GameLoading::GameLoading() {
    const auto veil = add<Veil>();
    addChild(makeLoadingCaption(veil->bounds().center()));
}

GameLoading& GameLoading::getInstance() {
    return rt::scoped<GameLoading>();
}

}  // namespace app

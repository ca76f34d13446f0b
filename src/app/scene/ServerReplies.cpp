#include "app/scene/GameController.h"

namespace app {

// PLACEHOLDER
void GameController::onMsgResponseHandler(std::string_view /*cmd*/, const rt::Json& /*reply*/) {}

}  // namespace app

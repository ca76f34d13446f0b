/*
 * Rebuilds the overlay from nothing at each call: the decorations are first reduced to one name
 * per cell, and then an image is added for each name that has a texture.
 */
#include "treasure/view/GameForeground.h"

#include <map>

#include "runtime/display/Image.h"
#include "treasure/view/BoardGeometry.h"
#include "treasure/view/GameLumoRes.h"

namespace treasure {

void GameForeground::Draw(const std::vector<Decoration>& decorations) {
    Clear();
    std::map<std::pair<int, int>, std::string> namesByCell;
    for (const Decoration& decoration : decorations)
        namesByCell[{decoration.y - 1, decoration.x - 1}] = decoration.n;
    for (const auto& [cell, name] : namesByCell) {
        if (const auto texture = GameLumoRes::Instance().getTexture(name)) {
            add<rt::Image>(texture)->setPosition(cornerOf({cell.first, cell.second}));
        }
    }
}

}  // namespace treasure

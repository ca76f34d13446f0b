#pragma once

#include <gmock/gmock.h>

#include "app/load/LoadingManager.h"
#include "app/ui/PanelOpeners.h"
#include "data/DataManager.h"
#include "support/GameHarness.h"

namespace shop {

// The names by which the controls without a label are found.
inline constexpr std::string_view kClose = "button 30";
inline constexpr std::string_view kLeftArrow = "icon 29";
inline constexpr std::string_view kRightArrow = "icon 30";

inline app::PanelManager& panels() {
    return app::PanelManager::getInstance();
}

inline bool overlayIsUp() {
    return app::LoadingManager::getInstance().isGameLoading();
}

inline int gems() {
    return data::user().getCurrentCash();
}

inline int lives() {
    return data::user().getLife();
}

inline int owned(int goodsId) {
    return data::user().getUserItemCount(goodsId);
}

/// Taps a button and lets whatever it sets off come to rest.
inline void tapAndWait(support::GameHarness& game, std::string_view label) {
    game.tapButton(label);
    game.advance(0.7);
}

/// Starts the next run over the shipped information file with one piece of text replaced.
void downloadInfosWith(support::Harness& game, const std::string& from, const std::string& to);

}  // namespace shop

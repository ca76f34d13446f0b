/*
 * Follows a region's reward from its table to the player's gems. The dialog opens first, its
 * button brings the gem popup, and the gems are credited once, when that popup appears. The reward
 * pool has to be loaded before a dialog is requested.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "data/DataManager.h"
#include "data/tables/RegionRewardKit.h"
#include "meta/reward/GainRewardPanel.h"
#include "meta/reward/RegionRewardPanel.h"
#include "support/GameHarness.h"

namespace meta {
namespace {

TEST(RegionReward, TheGemsFollowTheDialogAndAreCreditedOnAppearing) {
    support::GameHarness game;
    game.toMap();
    pugi::xml_document table;
    // Id 20 stands in two rows and the later one wins, giving 5 gems and not 1. Id 40 has no row
    // and opens nothing.
    table.load_string(
        R"(<rewards><item id="20" cash="1"/><item id="20" cash="5" title="第1关" des="好"/></rewards>)");
    data::RegionRewardKit::initRegionRewardPool(table.first_child());
    auto& panels = app::PanelManager::getInstance();
    panels.addRegionRewardPanel(40);
    EXPECT_FALSE(panels.topPanel());

    panels.addRegionRewardPanel(20);
    game.waitForPanel<RegionRewardPanel>();
    game.advance(1);
    EXPECT_TRUE(game.find("SmallMap2") && game.find("RegionComplete"));
    EXPECT_EQ(data::user().getCurrentCash(), 0);

    game.tapButton("继续");
    const rt::Weak<GainRewardPanel> popup = game.waitForPanel<GainRewardPanel>();
    EXPECT_EQ(data::user().getCurrentCash(), 5);
    game.tapButton("确定");
    game.waitForNoPanel();
    EXPECT_EQ(data::user().getCurrentCash(), 5);
    // The weak pointer turns empty only when the closed popup is really destroyed.
    EXPECT_FALSE(popup);
}

}  // namespace
}  // namespace meta

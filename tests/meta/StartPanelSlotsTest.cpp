/*
 * Tests the booster slots and super items of the start panel against the player's level and stock.
 * Slots are made once and then filled from the user's data, and a second filling shows what the
 * first one changed. Taps go to slots and super items placed on the game stage by hand, without
 * the start panel itself. A tapped super item writes its id into the GameController, under the
 * selected level.
 */
#include <gmock/gmock.h>

#include <cctype>

#include "app/Main.h"
#include "app/MainValue.h"
#include "app/scene/GameController.h"
#include "data/DataManager.h"
#include "data/tables/ItemKit.h"
#include "data/tables/SuperItemKit.h"
#include "meta/start/StartPanelItem.h"
#include "meta/start/StartPanelSuperItem.h"
#include "shop/booster/BuyItemPanel.h"
#include "support/GameHarness.h"

namespace meta {
namespace {

using testing::ElementsAre;

/// Each slot's look: locked (L) or open, then its count, or + for the plus.
std::vector<std::string> looks(const support::GameHarness& game,
                               const std::vector<rt::Ptr<StartPanelItem>>& slots) {
    std::vector<std::string> all;
    for (const auto& slot : slots) {
        std::string& look = all.emplace_back(slot->getLockStatus() ? "L" : "");
        if (game.find("button 8", slot.get())) look += "+";
        const auto counts = game.findNodes(
            [](rt::Node& node) {
                // all_of is also true for an empty name, so unnamed nodes are ruled out first.
                return !node.name().empty() &&
                       std::ranges::all_of(node.name(), [](char c) { return std::isdigit(c); });
            },
            slot.get());
        for (const rt::Node* count : counts) look += count->name();
    }
    return all;
}

TEST(StartPanelSlots, EachBoosterIsLockedUntilItsLevelAndTheJustReachedOneWaits) {
    // The boosters unlock at levels 5, 7, 18, 23, 31 and 35.
    support::GameHarness game({.maxLevel = 18, .items = {{139, 2}, {135, 1}, {130, 3}}});
    game.toMap();
    const auto slots = StartPanelItem::makeSlots();
    ASSERT_EQ(slots.size(), 6u);

    data::user().setLvUp(true);
    // Level 18 is just reached, so the third slot is returned and stays locked for now. Its look
    // is L1, locked with one booster in stock, while the second slot has none and shows the plus.
    EXPECT_EQ(StartPanelItem::fillSlots(slots), slots[2]);
    EXPECT_THAT(looks(game, slots), ElementsAre("2", "+", "L1", "L", "L3", "L"));
    // Filling uses up the level-up mark, which is why the second call returns null and opens the
    // third slot.
    EXPECT_FALSE(data::user().getIsLvUping());

    EXPECT_EQ(StartPanelItem::fillSlots(slots), nullptr);
    EXPECT_THAT(looks(game, slots), ElementsAre("2", "+", "1", "L", "L3", "L"));
}

TEST(StartPanelSlots, OnlyAnUnlockedSlotOffersItsBooster) {
    support::GameHarness game({.maxLevel = 10});
    game.toMap();
    // Bundles of the hammer and of the wand.
    for (const int id : {139, 135}) data::ItemKit::add({.id = id, .tiers = {{{.count = 3, .cash = 5}}}});
    const auto slots = StartPanelItem::makeSlots();
    StartPanelItem::fillSlots(slots);
    // The locked slot, which needs level 18, goes first. In the other order the window opened by
    // slot 0 would still be up when slot 2 is checked.
    for (const int index : {2, 0}) {
        app::Main::gameStage().addChild(slots[index])->setPosition({320, 480});
        game.tap(slots[index]);
        game.settle();
        EXPECT_EQ(game.find<shop::BuyItemPanel>() != nullptr, index == 0);
        slots[index]->removeFromParent();
    }
}

TEST(StartPanelSlots, AnOfferedUnlockedSuperItemBecomesTheLevelsChoice) {
    support::GameHarness game({.maxLevel = 20});
    game.toMap();
    constexpr int kLevel = 12;
    app::mainValue().setSELECTED_LEVEL(kLevel);
    struct Entry {
        int id;
    };
    // The level offers three ids in another order than the choices below are built, so a choice
    // has to find itself by id and not by position.
    data::SuperItemKit::setSingleData(kLevel, std::vector<Entry>{{129}, {1024}, {135}});

    std::vector<rt::Ptr<StartPanelSuperItem>> choices;
    for (const int id : {129, 135, 1024}) {
        choices.push_back(rt::make<StartPanelSuperItem>(id));
        // The item is already in the list when its size is read, so the three stand at x 160, 320
        // and 480.
        app::Main::gameStage().addChild(choices.back())->setPosition({160.0 * choices.size(), 480});
    }
    // 1024 unlocks at level 35.
    EXPECT_THAT((std::vector{choices[0]->getUnlockStatus(), choices[2]->getUnlockStatus()}),
                ElementsAre(true, false));
    // Being offered by the level and being unlocked are separate: 1024 is available here although
    // the player's level of 20 is too low for it.
    EXPECT_TRUE(choices[2]->getAvailableStatus());

    auto& chosen = app::GameController::getInstance().superItemId;
    const struct {
        std::size_t tapped;
        int choice;
        std::vector<std::string> movements;
    } steps[] = {{0, 129, {"4", "", ""}}, {1, 135, {"3", "4", ""}}, {2, 135, {"3", "4", ""}}};
    // The first tap plays movement 4 on 129. Tapping 135 moves the choice there and puts 129 on
    // movement 3. Tapping the locked 1024 changes neither the stored id nor a movement.
    for (const auto& step : steps) {
        game.tap(choices[step.tapped]);
        EXPECT_EQ(chosen.at(kLevel), step.choice);
        std::vector<std::string> movements;
        for (const auto& choice : choices) movements.push_back(choice->currentMovement());
        EXPECT_EQ(movements, step.movements);
    }

    int unlocked = 0;
    choices[0]->play(StartPanelSuperItem::Type_Active, [&] { ++unlocked; });
    game.advance(1);
    // Played without a callback, so the count stays at 1 only if the earlier callback is not kept
    // and run again.
    choices[0]->play(StartPanelSuperItem::Type_Selected);
    game.advance(1);
    EXPECT_EQ(unlocked, 1);
    for (const auto& choice : choices) choice->GC();
}

}  // namespace
}  // namespace meta

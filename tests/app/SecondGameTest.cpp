#include <gtest/gtest.h>

#include "runtime/core/Application.h"
#include "runtime/store/LocalStore.h"
#include "support/GameHarness.h"

TEST(SecondGame, SaysThatItSavesNothingAndOffersToLeave) {
    support::GameHarness game({}, {.startAtOnce = false});
    const rt::LocalStore firstGame(game.folders().storage / "Quillmarsh1.save");
    game.start();
    game.answerAlert(true);
    EXPECT_TRUE(rt::Application::getInstance().exitRequested());
    EXPECT_FALSE(rt::fileExists(firstGame.file()));
}

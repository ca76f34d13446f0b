/*
 * Photographs the game from its first frames to the title, with the loading cover and the warnings
 * for a save or an installation that cannot be used. Faults are produced by changing the store or
 * the folders around a harness before time moves on.
 */
#include "Gallery.h"
#include "app/load/LoadingManager.h"
#include "data/DataManager.h"
#include "runtime/core/Application.h"
#include "runtime/store/LocalStore.h"
#include "support/GameHarness.h"

GALLERY_SCREEN(splash) {
    support::GameHarness game;
    game.frames();
    album.save(game);
}

GALLERY_SCREEN(title) {
    for (const auto& [width, height] : {std::pair{640, 960}, {720, 1280}, {768, 1024}}) {
        support::GameHarness game({}, {.width = width, .height = height});
        game.toTitle();
        game.advance(0.5);
        album.save(game, std::to_string(width) + "x" + std::to_string(height));
    }
}

GALLERY_SCREEN(loading) {
    support::GameHarness game;
    game.toMap();
    app::LoadingManager::getInstance().addGameLoading();
    album.save(game);
}

GALLERY_SCREEN(exit_dialog) {
    support::GameHarness game;
    game.toTitle();
    game.pressKey(rt::Key::BACK);
    game.advance(0.5);
    album.save(game);
}

GALLERY_SCREEN(save_warnings) {
    {
        // Starting is held back so that firstGame can open the save file before the game does. It
        // stays open to the end of the block, as another running game would keep it.
        support::GameHarness game({}, {.startAtOnce = false});
        const rt::LocalStore firstGame(game.folders().storage / "Quillmarsh1.save");
        game.start();
        game.advance(0.5);
        album.save(game, "second_game");
    }
    support::GameHarness game;
    game.toMap();
    // Refuses each step of a write, so the change of cash below cannot be saved.
    rt::LocalStore::getLocal("Quillmarsh1").interceptWrites([](rt::WriteStep) { return false; });
    data::user().setCash(1);
    game.advance(0.5);
    album.save(game, "unwritable");
}

GALLERY_SCREEN(broken_installation) {
    support::GameHarness game;
    game.expectMissing("");
    // Points the game at a folder that does not exist before its clock advances.
    rt::service<rt::Folders>().application /= "nowhere";
    game.advance(8);
    album.save(game);
}

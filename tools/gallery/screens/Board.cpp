/*
 * Draws the game board for two screens through a BoardStage. The first shows still boards: two
 * made by hand and four levels read by number. The second shows one fixed board over and over,
 * taps a cell and saves the picture a set time later. The builders above the screens only fill in
 * cell codes, so the layout of blastRange and the cells in the shots have to be changed together.
 */
#include "Gallery.h"
#include "app/scene/LevelFile.h"
#include "support/BoardStage.h"

namespace {

using namespace treasure;

Level everyPiece() {
    return {.data = {{1, 2, 4, 8, 16, 65, 514, 772, 1794},
                     {257, 65794, 2052, 1544, 1552, 1025, 1026, 1028, 1032},
                     {129, 130, 131, 132, 133, 134, 135, 136, 137},
                     {138, 139, 140, 141, 1409, 1410, 1284, 328066, 388},
                     {2560, 2561, 2818, 3076, 3336, 3600, 3840, 4353, 4866},
                     {1, 1, 2, 253, 4, 251, 8, 8, 16},
                     {255, 4, 2, 2, 4, 4, 16, 1, 255},
                     {200, 201, 202, 203, 204, 205, 206, 207, 208},
                     {209, 210, 215, 220, 225, 227, 230, 235, 240}}};
}

/// Layers around content that has no picture of its own.
Level oddPieces() {
    return {.data = {{2689, 2692, 2949, 3208, 2765, 1665, 1668, 1741, 1024},
                     {1485, 1520, 1535, 328704, 66945, 67074, 1921, 641, 2181}}};
}

/// Blocks with one of each blast and obstacle among them.
Level blastRange() {
    Level level;
    // Starts with the same code in every cell, then replaces single rows. The rows below go up to
    // index 7, so DefaultScreenLine must be at least 8.
    level.data.assign(DefaultScreenLine, {15, 15, 15, 15, 15, 15, 15, 15, 15});
    level.data[2] = {15, 133, 271, 2560, 141, 2831, 2063, 134, 1551};
    // This is the cell that the "orb" shot taps.
    level.data[4][4] = kOrbCode + 2;
    level.data[6] = {8, 8, 8, 15, 15, 15, 129, 15, 15};
    level.data[7] = {8, 8, 8, 8, 15, 15, 15, 15, 15};
    return level;
}

}  // namespace

GALLERY_SCREEN(board) {
    support::BoardStage stage;
    stage.show(everyPiece());
    album.save(stage, "pieces");
    stage.show(oddPieces());
    album.save(stage, "odd-pieces");
    for (const int number : {1, 30, 77, 150}) {
        stage.show(app::LevelFile::read(number).value());
        album.save(stage, "level" + std::to_string(number));
    }
}

GALLERY_SCREEN(blasts) {
    struct Shot {
        const char* name;
        Cell cell;
        int booster;
        // Time from the tap to the picture. "rocket" and "obstacles" tap the same cell and differ
        // only in this, 0.47 against 0.8.
        double seconds;
    };
    const Shot shots[] = {{"group", {7, 1}, 0, 0.22},         {"bomb", {6, 6}, 0, 0.15},
                          {"rocket", {2, 7}, 0, 0.47},        {"obstacles", {2, 7}, 0, 0.8},
                          {"orb", {4, 4}, 0, 0.35},           {"column", {4, 2}, VerticalType, 0.15},
                          {"drill", {5, 2}, BusterType, 0.1}, {"refused", {2, 1}, 0, 0.1}};
    support::BoardStage stage;
    stage.show(blastRange());
    stage.hover(stage.at({7, 1}));
    stage.advance(0.25);
    album.save(stage, "hover");
    for (const Shot& shot : shots) {
        // Gives the shot before two more seconds to play on. The board is then shown afresh, so
        // each tap meets the same layout.
        stage.advance(2);
        stage.show(blastRange());
        stage.tapCell(shot.cell, shot.booster);
        stage.advance(shot.seconds);
        album.save(stage, shot.name);
    }
}

#pragma once

#include <array>
#include <cstdint>

#include "levelbot/bot/Piece.h"

namespace levelbot {

/// The board as a player pictures it while thinking ahead: the visible window only, and a blank for every
/// refill. It is a quick approximation of the rules, good for choosing a move and never for judging a game.
class Sketch {
public:
    static constexpr int kSide = 9;
    /// A ring of cells surrounds the window, so that neighbours need no bounds check.
    static constexpr int kStride = kSide + 2;
    static constexpr int kCells = kStride * kStride;
    static constexpr int kUp = -1, kDown = 1, kLeft = -kStride, kRight = kStride;
    static constexpr std::array<int, 4> kNeighbours = {kUp, kLeft, kRight, kDown};

    /// A list of places, without an allocation.
    struct Places {
        std::array<std::uint8_t, kCells> places;
        int size = 0;

        void add(int place) { places[size++] = static_cast<std::uint8_t>(place); }
        const std::uint8_t* begin() const { return places.data(); }
        const std::uint8_t* end() const { return places.data() + size; }
    };
    using Marks = std::array<bool, kCells>;

    /// What a move brought.
    struct Gain {
        int points = 0;
        int crownsSaved = 0;
        int crownsEaten = 0;
    };

    static constexpr int placeOf(int line, int column) { return (column + 1) * kStride + line + 1; }
    static constexpr int lineOf(int place) { return place % kStride - 1; }
    static constexpr int columnOf(int place) { return place / kStride - 1; }

    /// An empty window. `floorInSight` is false while a tall map goes on below it.
    Sketch(bool refills, bool floorInSight);

    Piece& operator[](int place) { return cells_[place]; }
    const Piece& operator[](int place) const { return cells_[place]; }
    bool refills() const { return refills_; }
    bool floorInSight() const { return floorInSight_; }

    /// The touching pieces of the place's colour, which are marked as it goes.
    Places group(int place, Marks& seen) const;
    int pointsOf(const Places& group) const;
    /// One place for each different tap.
    Places taps() const;

    Gain tap(int place);
    /// Whether a booster, given by its id, erases the piece at a place.
    bool accepts(int item, int place) const;
    Gain boost(int item, int place);

private:
    void eraseGroup(int place, Gain& gain);
    void hitAround(int place, bool byGroup, Marks& hit);
    void hit(int place);
    void fire(int place, Gain& gain);
    void blast(int centre, int lines, int columns, Gain& gain);
    int takeColour(std::uint8_t colour);

    void settle(Gain& gain);
    void fall();
    bool releaseCrowns();
    bool land(Gain& gain);
    void openChains();
    bool feed(int flower, Gain& gain);
    bool slideLeft();
    void refill();

    std::array<Piece, kCells> cells_;
    Places openedChests_ = {};
    bool refills_;
    bool floorInSight_;
};

}  // namespace levelbot

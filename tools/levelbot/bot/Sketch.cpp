/*
 * Plays moves out on the sketch itself, so a caller that wants to compare moves works on copies.
 * `taps` and `accepts` find the moves; `tap` and `boost` erase pieces, add to a `Gain` and end in
 * `settle`, which repeats the fall and its consequences until nothing changes. `openedChests_`
 * carries opened chests from the hit to that settling. The lines of a column lie next to each
 * other in `cells_`, and the ring around the window stops searches and walks at its edge.
 */
#include "levelbot/bot/Sketch.h"

#include <algorithm>
#include <utility>

#include "treasure/rules/Codes.h"

namespace levelbot {
namespace {

constexpr int kLast = Sketch::kSide - 1;
constexpr int kBlockPoints = 10, kOrbPointsPerBlock = 20, kBombPoints = 100, kRocketPoints = 200;

}  // namespace

// Without a floor in sight the ring below the window stays `Outside`: pieces still stop at the
// last line, but none lands there and no stack slides along it.
Sketch::Sketch(bool refills, bool floorInSight) : refills_(refills), floorInSight_(floorInSight) {
    cells_.fill({Kind::Outside});
    for (int column = 0; column < kSide; ++column) {
        std::fill_n(&cells_[placeOf(0, column)], kSide, Piece{});
        if (floorInSight) cells_[placeOf(kSide, column)] = {Kind::Wall};
    }
}

// `members` is both the result and the queue of the search, so the loop goes on while places are
// appended. Marking a place as it is added lets it in only once.
Sketch::Places Sketch::group(int place, Marks& seen) const {
    Places members;
    members.add(place);
    seen[place] = true;
    for (int i = 0; i < members.size; ++i) {
        for (const int step : kNeighbours) {
            const int next = members.places[i] + step;
            if (cells_[next].colour != cells_[place].colour || seen[next] || !cells_[next].formsGroups())
                continue;
            seen[next] = true;
            members.add(next);
        }
    }
    return members;
}

// Each double adds 2 to the multiplier, and a group without one counts once. Three plain blocks
// give 3 * 3 * 10 = 90; four blocks, two of them doubles, give 4 * 4 * 10 * 4 = 640.
int Sketch::pointsOf(const Places& group) const {
    if (cells_[group.places[0]].kind == Kind::Spore) return 0;
    int multiplier = 0;
    for (const int place : group) multiplier += cells_[place].kind == Kind::Double ? 2 : 0;
    return group.size * group.size * kBlockPoints * std::max(multiplier, 1);
}

Sketch::Places Sketch::taps() const {
    Places taps;
    Marks seen = {};
    for (int place = placeOf(0, 0); place <= placeOf(kLast, kLast); ++place) {
        const Piece& piece = cells_[place];
        // `group` marks its members, so a group is listed at the first of its places and skipped
        // at the others. A block without a partner is no tap.
        if (piece.isSpecial() || (piece.formsGroups() && !seen[place] && group(place, seen).size > 1))
            taps.add(place);
    }
    return taps;
}

Sketch::Gain Sketch::tap(int place) {
    Gain gain;
    if (cells_[place].isSpecial()) {
        fire(place, gain);
    } else {
        eraseGroup(place, gain);
    }
    settle(gain);
    return gain;
}

bool Sketch::accepts(int item, int place) const {
    const Piece& piece = cells_[place];
    if (item == treasure::kOrbCode) return piece.isColoured();
    if (item != treasure::BusterType) return piece.takesBlast();
    return piece.kind == Kind::Block || piece.kind == Kind::Double ||
           (piece.kind == Kind::Crate && !piece.colour);
}

// With the bomb and the vertical item, points come only from specials that the blast sets off; the
// last branch pays for each block of the colour.
Sketch::Gain Sketch::boost(int item, int place) {
    Gain gain;
    if (item == treasure::BusterType) {
        hit(place);
    } else if (item == treasure::BombType) {
        blast(place, 1, 1, gain);
    } else if (item == treasure::VerticalType) {
        blast(place, kLast, 0, gain);
    } else {
        gain.points += takeColour(cells_[place].colour) * kBlockPoints;
    }
    settle(gain);
    return gain;
}

void Sketch::eraseGroup(int place, Gain& gain) {
    Marks done = {};
    const Places members = group(place, done);
    // Points come first, since `pointsOf` reads the kinds that `hit` removes. All members share
    // `done`, so a crate that touches three of them loses one layer, not three.
    gain.points += pointsOf(members);
    for (const int member : members) hitAround(member, true, done);
    for (const int member : members) hit(member);
}

/// Opens the cages beside a block, and for a group also the crates and locks that its colour suits.
void Sketch::hitAround(int place, bool byGroup, Marks& done) {
    for (const int step : kNeighbours) {
        // A gap is looked across: the neighbour is the first cell beyond it, at the latest one of
        // the ring.
        int next = place + step;
        while (cells_[next].kind == Kind::Gap) next += step;
        const Piece& piece = cells_[next];
        const bool suits = (piece.kind == Kind::Crate || piece.kind == Kind::Lock) &&
                           (piece.colour == 0 || piece.colour == cells_[place].colour);
        if (done[next] || !(piece.kind == Kind::Cage || (byGroup && suits))) continue;
        done[next] = true;
        hit(next);
    }
}

void Sketch::hit(int place) {
    Piece& piece = cells_[place];
    // The crown has to wait until the pieces above have fallen, so the place is only noted here
    // for `releaseCrowns`.
    if (piece.kind == Kind::Chest) openedChests_.add(place);
    piece = piece.kind == Kind::FedFlower ? Piece{Kind::Crown} : piece.peeled();
}

void Sketch::fire(int place, Gain& gain) {
    // The cell is cleared before the blast, which covers it too; otherwise the special would find
    // and fire itself without end.
    const Piece special = std::exchange(cells_[place], {});
    if (special.kind == Kind::Orb) {
        gain.points += takeColour(special.colour) * kOrbPointsPerBlock;
    } else if (special.kind == Kind::Bomb) {
        gain.points += kBombPoints;
        blast(place, 1, 1, gain);
    } else {
        gain.points += kRocketPoints;
        blast(place, 0, kLast, gain);
    }
}

/// Hits everything up to so many lines and columns away, then sets off the specials among it.
void Sketch::blast(int centre, int lines, int columns, Gain& gain) {
    // Specials go off after the whole area is hit. One may fire another on the list, so the last
    // loop checks again: of two adjacent bombs, the first sets off the second, which is then
    // skipped.
    Places specials;
    const int top = std::max(lineOf(centre) - lines, 0), bottom = std::min(lineOf(centre) + lines, kLast);
    const int left = std::max(columnOf(centre) - columns, 0),
              right = std::min(columnOf(centre) + columns, kLast);
    for (int column = left; column <= right; ++column) {
        for (int place = placeOf(top, column); place <= placeOf(bottom, column); ++place) {
            if (cells_[place].isSpecial()) {
                specials.add(place);
            } else if (cells_[place].takesBlast()) {
                hit(place);
            }
        }
    }
    for (const int place : specials)
        if (cells_[place].isSpecial()) fire(place, gain);
}

int Sketch::takeColour(std::uint8_t colour) {
    // The blocks are listed before any cage opens, so a block of this colour that comes out of one
    // stays on the board.
    Places blocks;
    for (int place = 0; place < kCells; ++place)
        if (cells_[place].isColoured() && cells_[place].colour == colour) blocks.add(place);
    Marks done = {};
    for (const int place : blocks) hitAround(place, false, done);
    for (const int place : blocks) hit(place);
    return blocks.size;
}

void Sketch::settle(Gain& gain) {
    // The first rule that changes something sends everything back to `fall`, so stacks slide only
    // when no landing is left. The refill comes last, as its blanks would fill the columns that
    // stacks can slide into.
    do {
        fall();
    } while (releaseCrowns() || land(gain) || slideLeft());
    if (refills_) refill();
}

void Sketch::fall() {
    for (int column = 0; column < kSide; ++column) {
        int target = placeOf(kLast, column);
        for (int place = target; place >= placeOf(0, column); --place) {
            if (cells_[place].isFloor()) target = place + kUp;
            if (!cells_[place].falls()) continue;
            while (cells_[target].kind == Kind::Gap) target += kUp;
            if (target != place) cells_[target] = std::exchange(cells_[place], {});
            target += kUp;
        }
    }
}

/// A chest's crown comes back on top of what fell into its place. Returns whether there was one.
bool Sketch::releaseCrowns() {
    for (int place : openedChests_) {
        while (!cells_[place].isEmpty() && lineOf(place) >= 0) place += kUp;
        if (cells_[place].isEmpty()) cells_[place] = {Kind::Crown};
    }
    // Emptying the list keeps a chest from giving another crown in the next round of `settle`.
    return std::exchange(openedChests_.size, 0) > 0;
}

/// The rules that follow a fall. Returns whether any of them changed the board.
bool Sketch::land(Gain& gain) {
    bool changed = false;
    for (int place = placeOf(0, 0); place <= placeOf(kLast, kLast); ++place) {
        Piece& piece = cells_[place];
        if (piece.kind < Kind::Flower || piece.kind > Kind::Crown) continue;
        const bool onBottom = floorInSight_ && lineOf(place) == kLast;
        if (!cells_[place + kDown].isFloor()) {
            changed |= piece.kind == Kind::Flower && feed(place, gain);
            continue;
        }
        // A crown on an inner floor waits; it is saved only on the last line with the map's floor
        // beneath.
        if (piece.kind == Kind::Crown && !onBottom) continue;
        if (piece.kind == Kind::Key) openChains();
        gain.crownsSaved += piece.kind == Kind::Crown;
        piece = piece.kind == Kind::FedFlower && !onBottom ? Piece{Kind::Crown} : piece.peeled();
        changed = true;
    }
    return changed;
}

void Sketch::openChains() {
    for (Piece& piece : cells_)
        if (piece.kind == Kind::Chain) piece = {};
}

bool Sketch::feed(int flower, Gain& gain) {
    // A crown below the flower is not eaten, and one is enough: the flower's kind changes, so it
    // is not fed again.
    for (const int step : {kUp, kLeft, kRight}) {
        if (cells_[flower + step].kind != Kind::Crown) continue;
        cells_[flower + step] = {};
        cells_[flower].kind = Kind::FedFlower;
        ++gain.crownsEaten;
        return true;
    }
    return false;
}

/// Moves each stack that stands on a floor into a free column at its left. Returns whether one moved.
bool Sketch::slideLeft() {
    bool moved = false;
    for (int foot = placeOf(0, 0); foot <= placeOf(kLast, kLast - 1); ++foot) {
        // The foot must be free with no loose piece below it, and its right neighbour must stand
        // on a floor. Columns go from left to right, so a stack that leaves makes room for the
        // next one in the same pass.
        if (!cells_[foot].isEmpty() || !cells_[foot + kRight + kDown].isFloor() ||
            cells_[foot + kDown].falls())
            continue;
        for (int place = foot; cells_[place].isEmpty() && cells_[place + kRight].falls(); place += kUp) {
            cells_[place] = std::exchange(cells_[place + kRight], {});
            moved = true;
        }
    }
    return moved;
}

void Sketch::refill() {
    for (int column = 0; column < kSide; ++column) {
        // Goes down through gaps and ceilings and ends at the first other piece, so holes under a
        // wall stay empty. In an open column the ring ends the loop.
        for (int place = placeOf(0, column);; place += kDown) {
            Piece& piece = cells_[place];
            if (piece.isEmpty()) {
                piece = {Kind::Unknown};
            } else if (piece.kind != Kind::Gap && piece.kind != Kind::Ceiling) {
                break;
            }
        }
    }
}

}  // namespace levelbot

#include "levelbot/bot/Appraisal.h"

namespace levelbot {
namespace {

/// The worth of being spared one tap on the way of a crown; the other weights are set against it.
constexpr int kTap = 400;
constexpr int kCrownSaved = 3 * kTap;
constexpr int kCrownEaten = 9 * kTap;
/// A group on the board counts for this share of its points: enough to let it grow, not enough to hoard it.
constexpr int kStandingPercent = 50;
constexpr int kLoneWithRefill = 6, kLoneForGood = 70, kLonePerLineAboveDepths = 14;
constexpr int kSporeCost = 60, kObstacleCost = 45, kSpecialInHand = 150;

using GroupNumbers = std::array<std::uint8_t, Sketch::kCells>;

/// The effort of getting a piece that is in no group out of the way.
int effortToRemove(const Piece& piece) {
    switch (piece.kind) {
        case Kind::Empty:
        case Kind::Gap:
        case Kind::Crown:
            return 0;
        case Kind::Bomb:
        case Kind::Rocket:
        case Kind::Orb:
        case Kind::Glass:
        case Kind::Key:
            return kTap / 2;
        case Kind::Crate:
            return kTap * (piece.colour ? 3 : 2) / 3 + effortToRemove(piece.peeled());
        case Kind::Cage:
            return kTap * 2 / 3 + effortToRemove(piece.peeled());
        case Kind::Lock:
        case Kind::Chain:
            return 2 * kTap;
        case Kind::Stone:
        case Kind::Wall:
        case Kind::Ceiling:
            return 4 * kTap;
        default:
            return kTap;
    }
}

/// The effort of bringing the piece at a place down to the bottom, or only as far as the next floor.
int effortToLower(const Sketch& sketch, const GroupNumbers& groups, int place, bool toBottom) {
    int effort = 0;
    for (int below = place + Sketch::kDown; Sketch::lineOf(below) < Sketch::kSide; below += Sketch::kDown) {
        if (!toBottom && sketch[below].isFloor()) break;
        if (groups[below] == 0) {
            // The last blocks under a crown have the fewest neighbours left to match, so they count for more.
            effort += effortToRemove(sketch[below]) * (12 + Sketch::lineOf(below)) / 16;
        } else {
            effort += groups[below] == groups[below + Sketch::kUp] ? kTap / 10 : kTap / 2;
        }
    }
    return effort;
}

int loneCost(const Sketch& sketch, int place) {
    if (sketch.refills()) return kLoneWithRefill;
    const int height = sketch.floorInSight() ? 0 : Sketch::kSide - Sketch::lineOf(place);
    return kLoneForGood + height * kLonePerLineAboveDepths;
}

int appraisePiece(const Sketch& sketch, const GroupNumbers& groups, int place) {
    const Piece& piece = sketch[place];
    switch (piece.kind) {
        case Kind::Crown:
            return -effortToLower(sketch, groups, place, true);
        case Kind::Chest:
            // Its crown will start from the top of the column.
            return -effortToLower(sketch, groups, Sketch::placeOf(-1, Sketch::columnOf(place)), true) -
                   2 * kTap;
        case Kind::Glass:
        case Kind::Key: {
            const bool opensChains = piece.inside[0] != Kind::Bomb && piece.inside[0] != Kind::Rocket;
            return -effortToLower(sketch, groups, place, false) / (opensChains ? 1 : 6);
        }
        case Kind::Bomb:
        case Kind::Rocket:
        case Kind::Orb:
            return kSpecialInHand;
        case Kind::Spore:
            return -kSporeCost;
        case Kind::Cage:
        case Kind::Crate:
        case Kind::Lock:
        case Kind::Stone:
        case Kind::Chain:
            return -(sketch.refills() ? 0 : loneCost(sketch, place)) -
                   kObstacleCost * (piece.inside[0] == piece.kind ? 2 : 1);
        default:
            return 0;
    }
}

}  // namespace

int appraise(const Sketch& sketch) {
    int value = 0;
    Sketch::Marks seen = {};
    GroupNumbers groups = {};
    Sketch::Places others;
    for (int place = Sketch::placeOf(0, 0); place < Sketch::kCells - Sketch::kStride; ++place) {
        const Piece& piece = sketch[place];
        if (piece.kind >= Kind::Chest && piece.kind < Kind::Wall) others.add(place);
        if (seen[place] || !piece.formsGroups()) continue;
        const Sketch::Places group = sketch.group(place, seen);
        if (group.size == 1) {
            value -= loneCost(sketch, place);
            continue;
        }
        value += sketch.pointsOf(group) * kStandingPercent / 100;
        for (const int member : group) groups[member] = static_cast<std::uint8_t>(place);
    }
    for (const int place : others) value += appraisePiece(sketch, groups, place);
    return value;
}

int appraise(const Sketch::Gain& gain) {
    return gain.points + gain.crownsSaved * kCrownSaved - gain.crownsEaten * kCrownEaten;
}

}  // namespace levelbot

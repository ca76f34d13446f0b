#pragma once

#include <vector>

#include "support/GameHarness.h"

namespace support {

/// A level with tutorial steps, and their ids in the order in which a player meets them.
struct Lesson {
    int level;
    std::vector<int> steps;
};

std::vector<Lesson> shippedLessons();

/// The whole game, played through the tutorial by pointer.
class TutorialGame : public GameHarness {
public:
    using GameHarness::GameHarness;

    /// Enters a level with its first super item, as the start panel would, and waits until it takes taps.
    void begin(int level);

    /// The id of the step on screen; 0 for none.
    int step() const;
    /// Where the step lets touches through, in screen pixels.
    rt::Rect hole() const;

    /// Taps the middle of the hole, or of the screen when there is none, and waits for what follows.
    void doStep();
    /// Taps, and waits until the board is at rest and an unaimed booster has gone off.
    void tapAndWait(rt::Point at);
    /// Clears groups from the top until a step shows or none is left.
    void playUntilStep();

    /// Adds steps, given as the elements of a step file.
    static void addSteps(const std::string& elements);
};

}  // namespace support

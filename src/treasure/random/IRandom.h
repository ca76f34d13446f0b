#pragma once

#include <vector>

#include "treasure/rules/Level.h"

namespace treasure {

/// The one sequence from which a board takes every random choice.
class IRandom {
public:
    virtual ~IRandom() = default;

    virtual int Version() const = 0;
    /// Shuffles the codes in place.
    virtual void RandVector(std::vector<int>& codes) = 0;
    /// One weighted draw over the whole refill table.
    virtual const RefillEntry& RandomAllType() = 0;
    /// One weighted draw over the table's colours, combined with a layer code.
    virtual int RandomColorType(int layer = 0) = 0;
    /// One of the colours of a mask, which must hold at least one.
    virtual int RandomType(int mask) = 0;
    /// The next output, 0 to 32767.
    virtual int getNextInt() = 0;

    // How many chests, treasures and orbs the table wants on the board.
    virtual int petCageMax() const = 0;
    virtual int petMax() const = 0;
    virtual int ballMax() const = 0;
    virtual int petCageMin() const = 0;
    virtual int petMin() const = 0;
    virtual int ballMin() const = 0;
};

}  // namespace treasure

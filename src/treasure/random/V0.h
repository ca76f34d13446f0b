/*
 * Draws pieces from a level's refill table by weight, using a single generator. Shuffles, colour
 * draws and raw numbers all advance that generator, so the number and order of calls decide what
 * comes later. The tables are built in the constructor and then stay constant, which lets copies
 * share them.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/Random.h"
#include "treasure/random/IRandom.h"

namespace treasure {

/// Weighted draws over a level's refill table. Copies share the table and go on with the same sequence.
class V0 final : public IRandom {
public:
    V0(const Level& level, int seed);

    void reseed(int seed) { random_ = foundation::Random(seed); }

    int Version() const override { return 1; }
    void RandVector(std::vector<int>& codes) override;
    const RefillEntry& RandomAllType() override;
    int RandomColorType(int layer = 0) override;
    int RandomType(int mask) override;
    int getNextInt() override { return random_.getNextInt(); }

    // When the table lists a key twice, the last entry sets these limits.
    int petCageMax() const override { return tables_->petCage.max; }
    int petMax() const override { return tables_->pet.max; }
    int ballMax() const override { return tables_->ball.max; }
    int petCageMin() const override { return tables_->petCage.min; }
    int petMin() const override { return tables_->pet.min; }
    int ballMin() const override { return tables_->ball.min; }

private:
    // A colour's bare, caged and multiplied entries are added up: code 1 with weight 3 and code
    // 257 with weight 2 give colour 1 a weight of 5.
    struct ColourWeight {
        int colour;
        std::int64_t v;
    };
    struct Tables {
        std::vector<RefillEntry> data;
        std::vector<ColourWeight> colorData;
        std::int64_t dataSum = 0;
        std::int64_t colorDataSum = 0;
        RefillEntry petCage, pet, ball;
    };

    foundation::Random random_;
    std::shared_ptr<const Tables> tables_;
};

}  // namespace treasure

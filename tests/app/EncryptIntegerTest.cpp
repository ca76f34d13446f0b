/*
 * Checks that an EncryptInteger returns its number, extremes included, while its memory never
 * shows it and changes even when the same number is set again.
 */
#include "app/EncryptInteger.h"

#include <gmock/gmock.h>

#include <bit>
#include <climits>

#include "support/Harness.h"

namespace app {
namespace {

TEST(EncryptIntegerTest, GivesBackANumberThatNeverLiesInMemory) {
    const support::Harness harness;
    // The cast compiles only while the object is exactly two ints in size.
    const auto memoryOf = [](const EncryptInteger& held) { return std::bit_cast<std::array<int, 2>>(held); };
    for (const int number : {-5, 0, 7, INT_MAX, INT_MIN}) {
        EncryptInteger held(number);
        const auto before = memoryOf(held);
        held.setValue(number);
        EXPECT_EQ(held.getValue(), number);
        EXPECT_NE(memoryOf(held), before);
        EXPECT_THAT(memoryOf(held), testing::Not(testing::Contains(number)));
    }
}

}  // namespace
}  // namespace app

/*
 * Pins down the behaviour of the collection and random helpers where order, repeats and missing
 * keys matter. The expectations within a test build on one another, as each call changes the
 * container that the next one reads.
 */
#include <gmock/gmock.h>

#include <climits>

#include "foundation/HashMap.h"
#include "foundation/Hashtable.h"
#include "foundation/ListOps.h"
#include "foundation/Random.h"

namespace foundation {
namespace {

using namespace testing;

TEST(RandomTest, ASeedFixesTheSequence) {
    const std::pair<int, std::vector<int>> cases[] = {{0, {38, 7719, 21238, 2437, 8855}},
                                                      {1, {41, 18467, 6334, 26500, 19169}},
                                                      {-1, {35, 29739, 3374}},
                                                      {INT_MIN, {38, 7719, 21238}}};
    for (const auto& [seed, outputs] : cases) {
        Random random(seed);
        for (const int output : outputs) EXPECT_EQ(random.getNextInt(), output) << "seed " << seed;
    }
}

TEST(HashMapTest, KeysKeepTheOrderOfTheirFirstPut) {
    HashMap<std::string, int> map{{"b", 1}, {"a", 2}};
    // Taken by reference before the puts, so the later checks also prove that it follows the map.
    const auto& keys = map.keys();
    EXPECT_EQ(map.put("c", 2), std::nullopt);
    EXPECT_EQ(map.put("b", 5), 1);
    EXPECT_THAT(keys, ElementsAre("b", "a", "c"));
    // Both "a" and "c" hold 2 by now; the key that was put first is returned.
    EXPECT_EQ(map.getKey(2), "a");

    // The argument refers to a key stored inside the map, so removal must not use it once the
    // entry is gone.
    map.remove(keys.front());
    map.remove("absent");
    EXPECT_FALSE(map.containsKey("b"));
    map.put("b", 7);
    EXPECT_THAT(map.values(), ElementsAre(2, 2, 7));
}

TEST(HashMapTest, PutAllReplacesTheContent) {
    HashMap<int, int> map{{1, 10}};
    map.putAll(HashMap<int, int>{{3, 30}, {2, 20}});
    // Putting a map into itself must not clear the content before it has been copied.
    map.putAll(map);
    EXPECT_THAT(map.keys(), ElementsAre(3, 2));
}

TEST(HashtableTest, PositionsFollowTheKeyOrder) {
    Hashtable<int> table;
    EXPECT_EQ(table.put("a", 1), 1);
    table.put("b", 2);
    table.remove("a");
    table.put("a", 3);
    table.putValue(0, 4);
    // Positions are 0 and 1 here, so 2 is out of range and changes nothing. Removing "a" and
    // putting it again moved it behind "b", hence 4 before 3.
    table.putValue(2, 9);
    EXPECT_THAT(table.getValuesArray(), ElementsAre(4, 3));
    EXPECT_EQ(table.getKeyByValue(3), "a");
    EXPECT_FALSE(table.getKey(-1));
    EXPECT_FALSE(table.getValue(table.length()));
}

TEST(HashtableTest, ADefaultIsKeptOnlyOnRequestAndStaysOutOfTheOrder) {
    Hashtable<int> table;
    EXPECT_EQ(table.get("a", 5), 5);
    EXPECT_FALSE(table.containsKey("a"));
    table.get("a", 6, true);
    EXPECT_EQ(table.get("a"), 6);
    // The kept default can be read by its key, but it takes no position and does not go into a
    // clone.
    EXPECT_EQ(table.length(), 0);
    EXPECT_FALSE(table.clone().containsKey("a"));
}

TEST(ListOpsTest, MergeSkipsRepeatsAndRemoveTakesTheFirst) {
    std::vector list{1, 2};
    ListOps::MergeArray(list, {2, 3, 3});
    ListOps::ConCatArray(list, {1});
    EXPECT_TRUE(ListOps::RemoveElement(list, 1));
    EXPECT_FALSE(ListOps::RemoveElement(list, 9));
    // The list grows from 1, 2 to 1, 2, 3 and then 1, 2, 3, 1, because only the merge skips
    // repeats. Removing 1 takes the one in front.
    EXPECT_THAT(list, ElementsAre(2, 3, 1));
    EXPECT_EQ(ListOps::FindIf(list, [](int n) { return n % 2 == 1; }), &list[1]);
    EXPECT_FALSE(ListOps::IsContains(list, [](int n) { return n > 3; }));
}

}  // namespace
}  // namespace foundation

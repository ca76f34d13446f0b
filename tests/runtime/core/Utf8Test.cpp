/*
 * Checks that UTF-8 text survives decoding and encoding, and that malformed bytes turn into
 * replacement characters.
 */
#include "runtime/core/Utf8.h"

#include <gtest/gtest.h>

namespace rt {

TEST(Utf8, RoundTripsEveryLength) {
    EXPECT_EQ(decodeUtf8("aé羽😀"), U"aé羽😀");
    EXPECT_EQ(encodeUtf8(U"aé羽😀"), "aé羽😀");
}

TEST(Utf8, ReplacesCutAndOverlongSequences) {
    // E7 announces three bytes, but `z` breaks off the sequence: each of the two stray bytes gives
    // one U+FFFD, and `z` survives.
    EXPECT_EQ(decodeUtf8("\xE7\xBEz"), U"\uFFFD\uFFFDz");
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");
}

}  // namespace rt

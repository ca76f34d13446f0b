/*
 * Checks that a picture's size is read from its header and judged before memory is spent on its
 * pixels. Small valid pictures are encoded in memory, their headers are overwritten to claim other
 * sizes, and the results go to claimedSize, tooLargeClaim and Bitmap::decode. Decoding that might
 * take much memory runs in a forked child, whose peak use is compared with a limit. The last tests
 * follow the same rules through a shipped texture and through the various forms of BMP headers.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

#include <fmt/format.h>

#include "runtime/display/Bitmap.h"
#include "runtime/display/PictureSize.h"
#include "runtime/display/Texture.h"
#include "support/Harness.h"

namespace rt {
namespace {

// Fits the 16-bit size fields of JPEG and GIF. At 4 bytes a pixel, a square of this side would
// need 3.6 billion bytes.
constexpr int kHostileSide = 30000;

enum class Format { Png, Jpeg, Bmp };

// Encodes the bitmap into a string in memory, and gives an empty string if the encoder reports
// failure.
std::string encode(const Bitmap& bitmap, Format format) {
    // The surface borrows the bitmap's pixels rather than copying them, with rows of width × 4
    // bytes, so the bitmap must live until the surface is freed.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.data()), bitmap.width(),
                                           bitmap.height(), 32, bitmap.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    // The memory stream cannot grow: a picture whose encoding passes 65536 bytes would not fit.
    // The position after writing then tells how much of the buffer to keep.
    std::string bytes(1 << 16, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const int failed = format == Format::Png    ? IMG_SavePNG_RW(surface, out, 0)
                       : format == Format::Jpeg ? IMG_SaveJPG_RW(surface, out, 0, 90)
                                                : SDL_SaveBMP_RW(surface, out, 0);
    bytes.resize(failed ? 0 : static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

/// A picture of one pixel, whose frame follows an extension block.
const std::string kGif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00"
    ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
    43);

// Fills the field from its last byte backwards, as the lowest eight bits belong there. The string
// must already reach to at + count; bits of the value beyond count bytes are dropped.
void putBigEndian(std::string& bytes, std::size_t at, int count, std::uint32_t value) {
    for (int i = count - 1; i >= 0; --i, value >>= 8) bytes[at + i] = static_cast<char>(value & 0xFF);
}

// The counterpart with the lowest byte first: 300 in two bytes becomes 2C 01.
void putLittleEndian(std::string& bytes, std::size_t at, int count, std::uint32_t value) {
    for (int i = 0; i < count; ++i, value >>= 8) bytes[at + i] = static_cast<char>(value & 0xFF);
}

void putLittleEndian16(std::string& bytes, std::size_t at, std::uint32_t value) {
    putLittleEndian(bytes, at, 2, value);
}

void putLittleEndian32(std::string& bytes, std::size_t at, std::uint32_t value) {
    putLittleEndian(bytes, at, 4, value);
}

/// The same bytes, but for a header that claims another size.
std::string claiming(std::string bytes, std::string_view where,
                     PictureSize size = {kHostileSide, kHostileSide}) {
    const auto [width, height] = size;
    // The width and height of a PNG stand at fixed places, as the first two fields of its first
    // chunk.
    if (where == "png") putBigEndian(bytes, 16, 4, width), putBigEndian(bytes, 20, 4, height);
    if (where == "jpeg frame") {
        // The fields follow the FF C0 marker, two bytes of length and one of precision, hence the
        // offset of 5. JPEG stores the height before the width.
        const std::size_t frame = bytes.find("\xFF\xC0");
        putBigEndian(bytes, frame + 5, 2, height), putBigEndian(bytes, frame + 7, 2, width);
    }
    // A negative height keeps its bit pattern on the way to an unsigned value, which is how the
    // test for rows that run top down gets one into the header.
    if (where == "bmp") putLittleEndian32(bytes, 18, width), putLittleEndian32(bytes, 22, height);
    if (where == "gif screen") putLittleEndian16(bytes, 6, width), putLittleEndian16(bytes, 8, height);
    if (where == "gif frame") {
        // The first comma must be the one that opens the image descriptor, which holds for the
        // GIFs used here. The offset of 5 skips it and the two 16-bit coordinates that follow.
        const std::size_t frame = bytes.find(',');
        putLittleEndian16(bytes, frame + 5, width), putLittleEndian16(bytes, frame + 7, height);
    }
    return bytes;
}

struct Hostile {
    std::string_view where;
    std::string bytes;
};

// One picture for each place where a size can be claimed. GIF has two, the screen and the frame,
// and each is enlarged alone to show that neither escapes the check.
std::vector<Hostile> hostilePictures() {
    const Bitmap small(5, 3, 0xFF336699);
    return {{"png", claiming(encode(small, Format::Png), "png")},
            {"jpeg frame", claiming(encode(small, Format::Jpeg), "jpeg frame")},
            {"bmp", claiming(encode(small, Format::Bmp), "bmp")},
            {"gif screen", claiming(kGif, "gif screen")},
            {"gif frame", claiming(kGif, "gif frame")}};
}

struct Outcome {
    // Starts as true, so that an outcome never filled in would not pass for a refusal.
    bool decoded = true;
    /// Beyond what this process held.
    long peakKilobytes = 0;
};

/// Decodes in a child process, to learn how much memory it took at most.
Outcome decodeApart(const std::string& bytes) {
    // The child begins as a copy of this process, so this process's own peak is subtracted to
    // leave roughly what the decoding added.
    rusage own{};
    getrusage(RUSAGE_SELF, &own);
    const pid_t child = fork();
    // _exit leaves at once, without running the exit handlers and destructors that the child
    // inherited from the test program. Status 1 stands for a decoded picture.
    if (child == 0) _exit(Bitmap::decode(bytes) ? 1 : 0);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    // Only a normal exit with a status other than 0 counts as decoded; a child ended by a signal
    // does not.
    return {WIFEXITED(status) && WEXITSTATUS(status) != 0, usage.ru_maxrss - own.ru_maxrss};
}

TEST(Picture, EveryFormatTellsItsSizeBeforeItIsDecoded) {
    const Bitmap small(5, 3, 0xFF336699);
    for (const Format format : {Format::Png, Format::Jpeg, Format::Bmp}) {
        const std::string bytes = encode(small, format);
        ASSERT_FALSE(bytes.empty());
        const auto claimed = claimedSize(bytes);
        ASSERT_TRUE(claimed);
        EXPECT_EQ(claimed->width, 5);
        EXPECT_EQ(claimed->height, 3);
        EXPECT_EQ(Bitmap::decode(bytes).value().width(), 5);
    }
    EXPECT_EQ(claimedSize(kGif)->width, 1);
    EXPECT_EQ(Bitmap::decode(kGif).value().height(), 1);
    // Headers that break off before the size is known: a BMP of 6 bytes, a JPEG that reaches its
    // scan without a frame, a GIF cut one byte into its extension block, and no bytes at all.
    for (const std::string& unknown : {std::string("BM6\x00\x00\x00", 6), std::string("\xFF\xD8\xFF\xDA", 4),
                                       kGif.substr(0, 20), std::string()}) {
        EXPECT_FALSE(claimedSize(unknown));
        EXPECT_FALSE(Bitmap::decode(unknown));
    }
}

TEST(Picture, AHeaderThatClaimsAHugeSizeIsRefusedBeforeAnyPixelIsMade) {
    // 65536 kilobytes, or 64 MiB, against the roughly 3.5 million kilobytes that the claimed
    // pixels would take.
    constexpr long kMostKilobytes = 64 << 10;
    for (const auto& [where, bytes] : hostilePictures()) {
        EXPECT_EQ(claimedSize(bytes).value().width, kHostileSide) << where;
        const Outcome outcome = decodeApart(bytes);
        EXPECT_FALSE(outcome.decoded) << where;
        EXPECT_LT(outcome.peakKilobytes, kMostKilobytes) << where;
    }
}

TEST(Picture, AHeaderThatClaimsMorePixelsThanAPictureMayHaveIsRefusedWithItsSize) {
    constexpr long kMostKilobytes = 64 << 10;
    // A screen and a frame of that size over one pixel's data, as a hostile server may send it: 29 bytes.
    const std::string tiny(
        "GIF89a\x01\x00\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;", 29);
    const Bitmap small(5, 3, 0xFF336699);
    // Every format that is decoded.
    const std::pair<std::string_view, std::string> formats[] = {{"gif", tiny},
                                                                {"png", encode(small, Format::Png)},
                                                                {"jpeg frame", encode(small, Format::Jpeg)},
                                                                {"bmp", encode(small, Format::Bmp)}};
    // Two limits show here. 4096 × 4096 and 8192 × 2048 are both 16777216 pixels and pass, while
    // one more column or row is refused. 8193 × 1 has few pixels, but its side is longer than
    // 8192.
    const struct {
        PictureSize size;
        bool refused;
    } cases[] = {{{4096, 4096}, false}, {{8192, 2048}, false}, {{4097, 4096}, true},
                 {{8192, 2049}, true},  {{8192, 8192}, true},  {{8193, 1}, true}};
    for (const auto& [format, picture] : formats) {
        for (const auto& [size, refused] : cases) {
            SCOPED_TRACE(testing::Message() << format << ", " << size.width << " × " << size.height);
            const std::string bytes = format == "gif"
                                          ? claiming(claiming(picture, "gif screen", size), "gif frame", size)
                                          : claiming(picture, format, size);
            // Only the GIF's decoder makes up the pixels that its data leaves out.
            if (format == "gif" || refused) {
                const Outcome outcome = decodeApart(bytes);
                EXPECT_EQ(outcome.decoded, !refused);
                if (refused) {
                    EXPECT_LT(outcome.peakKilobytes, kMostKilobytes);
                }
            }
            // The size is still told when it is too large. If none were found, the default size
            // would fail the comparison.
            const PictureSize claimed = claimedSize(bytes).value_or(PictureSize{});
            EXPECT_EQ(std::tie(claimed.width, claimed.height), std::tie(size.width, size.height));
            if (!refused) {
                EXPECT_FALSE(tooLargeClaim(bytes));
                continue;
            }
            EXPECT_THAT(tooLargeClaim(bytes).value_or(""),
                        testing::StartsWith(fmt::format("claims {} × {} pixels", size.width, size.height)));
        }
    }
    // A small picture and bytes that are no picture both give no complaint; the latter has no size
    // to judge.
    EXPECT_FALSE(tooLargeClaim(kGif));
    EXPECT_FALSE(tooLargeClaim("no picture"));
}

TEST(Picture, AShippedPictureTakesTheWholeSizeOfItsHeaderAndOneTooLargeIsNone) {
    // Declared before the harness, which ships from this folder, so that the folder is removed
    // after the harness has gone.
    const support::TempFolder shipped;
    const support::Harness harness({.launch = support::shippingFrom(shipped.path())});
    const std::string small = encode(Bitmap(5, 3, 0xFF336699), Format::Png);
    // The second picture claims 8192 × 2 over the data of a 5 × 3 one and must still get the full
    // claimed size. The third is too wide, although its 210000 pixels alone would be few enough.
    const struct {
        std::string bytes;
        std::pair<double, double> made;  // none at 0 × 0
    } cases[] = {{small, {5, 3}},
                 {claiming(small, "png", {8192, 2}), {8192, 2}},
                 {claiming(small, "png", {70000, 3}), {0, 0}}};
    for (const auto& [bytes, made] : cases) {
        // The same name is written anew for each case, so a texture kept from an earlier case
        // would show the wrong size.
        support::writeFile(applicationPath("embedded/made.png"), bytes);
        const Ptr<Texture> texture = Texture::fromShipped("embedded/made.png");
        // A null texture is turned into 0 × 0 to compare it with the table.
        EXPECT_EQ(texture ? std::pair(texture->width(), texture->height()) : std::pair(0.0, 0.0), made);
    }
    EXPECT_TRUE(harness.logged("embedded/made.png claims 70000 × 3 pixels"));
}

/// The headers of a BMP whose information header is `infoBytes` long: in the oldest form, of 12 bytes, its
/// sides have 16 bits; in the others, 32.
std::string bmpHeaders(std::uint32_t infoBytes, std::uint32_t width, std::uint32_t height) {
    // 14 bytes of file header come before the information header. Fields that are not set below
    // stay zero.
    std::string bytes(14 + infoBytes, '\0');
    bytes.replace(0, 2, "BM");
    putLittleEndian32(bytes, 14, infoBytes);
    // The sides start at byte 18 in both forms, but the height stands at 20 after a 16-bit width
    // and at 22 after a 32-bit one.
    const int sideBytes = infoBytes == 12 ? 2 : 4;
    putLittleEndian(bytes, 18, sideBytes, width);
    putLittleEndian(bytes, 18 + sideBytes, sideBytes, height);
    return bytes;
}

TEST(Picture, ABmpTellsBothOfItsSidesInEveryFormOfItsHeader) {
    const std::string small = encode(Bitmap(5, 3, 0xFF336699), Format::Bmp);
    // Gives the bit pattern of a signed height: -3 becomes FFFFFFFD. The sign only tells the
    // direction of the rows, so the size expected from it is 3.
    const auto topDown = [](std::int32_t height) { return static_cast<std::uint32_t>(height); };
    // INT_MIN has no positive counterpart in an int, so INT_MAX is expected for it. A negative
    // width has no such meaning and gives no size, which the empty PictureSize stands for.
    const struct {
        const char* what;
        std::string bytes;
        PictureSize size;
    } cases[] = {
        {"a width past 16 bits", claiming(small, "bmp", {70'000, 3}), {70'000, 3}},
        {"a height of 65536", claiming(small, "bmp", {5, 65'536}), {5, 65'536}},
        {"rows that run top down", claiming(small, "bmp", {5, static_cast<int>(topDown(-3))}), {5, 3}},
        {"as many rows past 16 bits that run top down",
         claiming(small, "bmp", {5, static_cast<int>(topDown(-70'000))}),
         {5, 70'000}},
        {"the oldest header", bmpHeaders(12, 300, 200), {300, 200}},
        {"the oldest header, at its largest", bmpHeaders(12, 65'535, 65'535), {65'535, 65'535}},
        {"the common 40-byte header", bmpHeaders(40, 300, 200), {300, 200}},
        {"the common header, with rows that run top down", bmpHeaders(40, 300, topDown(-200)), {300, 200}},
        {"a height of INT_MIN, whose rows would run top down",
         bmpHeaders(40, 300, topDown(INT_MIN)),
         {300, INT_MAX}},
        {"a negative width, which is no size", claiming(small, "bmp", {-5, 3}), {}},
    };
    for (const auto& [what, bytes, size] : cases) {
        SCOPED_TRACE(what);
        const PictureSize claimed = claimedSize(bytes).value_or(PictureSize{});
        EXPECT_EQ(std::tie(claimed.width, claimed.height), std::tie(size.width, size.height));
        // The complaint has to agree with isTooLarge for each size in the table, including the
        // empty one.
        EXPECT_EQ(tooLargeClaim(bytes).has_value(), isTooLarge(size));
    }
    // Takes the case by its index, so the entry with the height of -3 must stay third in the
    // table.
    EXPECT_EQ(Bitmap::decode(cases[2].bytes).value_or(Bitmap()).height(), 3) << "a top-down BMP is read";
}

}  // namespace
}  // namespace rt

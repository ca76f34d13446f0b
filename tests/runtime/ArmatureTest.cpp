/*
 * Plays a small armature made for the test and reads the outcome from its bounds, its alpha, its
 * completion events and the pixels on the screen. The fixture parses one package into the factory,
 * builds a cart from it, and hands the cart to the clock and its display to the stage. Time passes
 * when a test advances the clock, so each expected position can be worked out from the tracks in
 * the skeleton. The later tests turn to lifetime, to damaged packages and to the packages in the
 * assets folder.
 */
#include "runtime/armature/Armature.h"

#include <gmock/gmock.h>

#include "runtime/armature/ArmatureClock.h"
#include "runtime/armature/ArmatureFactory.h"
#include "runtime/display/Image.h"
#include "support/Harness.h"

namespace rt {
namespace {

constexpr std::string_view kFrames =
    R"(<TextureAtlas><SubTexture name="red" x="0" y="0" width="10" height="10"/>
    <SubTexture name="blue" x="10" y="0" width="20" height="10"/></TextureAtlas>)";

// "roll" moves the body by 50 a second, from 0 to 100, and most expected positions follow from
// that. "seat" has no picture of its own and "lamp" gets one during "shine", so at first the red
// body alone is visible.
constexpr std::string_view kSkeleton = R"({"pivots": {"red": [0, 0], "blue": [0, 0]}, "armatures": {"Cart": {
    "bones": [{"name": "body", "picture": "red"}, {"name": "seat", "parent": "body", "y": 50},
              {"name": "lamp", "blend": "add"}],
    "movements": {
      "roll": {"duration": 2, "tracks": {"body": {"x": [[0, 0], [2, 100]]}}},
      "park": {"duration": 1, "plays": 0, "fadeIn": 0.5, "tracks": {"body": {"x": 200}}},
      "shine": {"duration": 1, "tracks": {"lamp": {"picture": [[0, ""], [0.5, "blue"]]}}}}}}})";

class ArmatureTest : public testing::Test {
protected:
    ArmatureTest() {
        Bitmap sheet(30, 10, 0xFF0000FF);
        sheet.fillRect({0, 0, 10, 10}, 0xFFFF0000);
        // The factory takes the bytes of an image file, not pixels, hence the way through a saved
        // file.
        sheet.save(storagePath("sheet.png"));
        image_ = *readFile(storagePath("sheet.png"));
        EXPECT_TRUE(factory_.parse("carts", kSkeleton, kFrames, image_));
        cart_ = build();
    }

    // The armatures built here share one completion counter, so tests with several of them see the
    // sum.
    Ptr<Armature> build() {
        auto armature = factory_.buildArmature("Cart");
        armature->addEventListener(Event::COMPLETE, nullptr, [this] { ++completions_; });
        clock_.add(armature);
        stage().addChild(armature->display());
        return armature;
    }
    // The left edge of what is visible; for the bare cart that is the position of the body.
    double x() const { return cart_->display()->bounds().x; }

    // Declared first, so that it exists before the other members and outlives them.
    support::Harness harness_;
    ArmatureFactory factory_;
    ArmatureClock clock_;
    std::string image_;
    Ptr<Armature> cart_;
    int completions_ = 0;
};

TEST_F(ArmatureTest, PlaysCountsAndStretches) {
    // With three plays, 5 seconds are two whole rolls and 1 second of the third, so x is 50. Ten
    // hours of three plays end at 100 with one completion, not three. The endless roll has 0.5
    // seconds left over and stands at 25. A duration of 0 shows the end pose, and when looped it
    // never completes.
    const struct {
        Playback playback;
        double seconds, x;
        int completions;
    } cases[] = {
        {{}, 0.5, 25, 0},
        {{}, 2, 100, 1},
        {{.duration = 0.5}, 0.25, 50, 0},
        {{.duration = 0}, 0, 100, 1},
        {{.plays = 3}, 5, 50, 0},
        {{.plays = 3}, 36'000, 100, 1},
        {{.plays = Playback::kLoop}, 36'000.5, 25, 0},
        {{.duration = 0, .plays = Playback::kLoop}, 1, 100, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        completions_ = 0;
        cart_->play("roll", each.playback);
        // Starting never reports the end itself, not even for a duration of 0; that is left to the
        // clock.
        EXPECT_EQ(completions_, 0);
        clock_.advance(each.seconds);
        // A completion sent a second time would show in the count below.
        clock_.advance(0);
        EXPECT_NEAR(x(), each.x, 1e-6);
        EXPECT_EQ(completions_, each.completions);
    }
}

TEST_F(ArmatureTest, FadesInFromThePresentPoseAndOutAfterTheLastPlay) {
    cart_->play("roll", {.fadeOut = true});
    // The roll ends at 2 seconds and the fade takes 0.1 more, so 0.05 into it the alpha is 0.5.
    // Completion waits for the end of the fade.
    clock_.advance(2.05);
    EXPECT_NEAR(cart_->display()->getChildAt(0)->alpha(), 0.5, 1e-6);
    EXPECT_EQ(completions_, 0);
    clock_.advance(0.05);
    EXPECT_TRUE(cart_->isComplete());

    cart_->play("park");
    // Half of the 0.5 seconds of fade-in lies halfway between the 100 where the roll ended and the
    // 200 of "park".
    clock_.advance(0.25);
    EXPECT_DOUBLE_EQ(x(), 150);
    clock_.advance(10);
    EXPECT_DOUBLE_EQ(x(), 200);
    EXPECT_EQ(cart_->display()->getChildAt(0)->alpha(), 1);
    // The one completion is that of the roll; "park" has "plays" 0 and goes on without end.
    EXPECT_EQ(completions_, 1);
}

TEST_F(ArmatureTest, ServesAsAGaugeWhenSoughtAndStopped) {
    cart_->play("roll");
    // 0.3 of 2 seconds is 0.6, which gives 30. The 5 seconds while stopped don't count, so one
    // more second after resuming leads to 1.6 and 80.
    cart_->seek(cart_->totalTime() * 0.3);
    cart_->stop();
    clock_.advance(5);
    EXPECT_DOUBLE_EQ(x(), 30);
    cart_->resume();
    clock_.advance(1);
    EXPECT_DOUBLE_EQ(x(), 80);
    cart_->seek(cart_->totalTime());
    // Seeking to the very end shows the last pose and doesn't wrap round to the first.
    EXPECT_DOUBLE_EQ(x(), 100);
}

TEST_F(ArmatureTest, ABoneCarriesOneNodeAndOnlyWhatShowsCountsForTheBounds) {
    cart_->play("roll");
    clock_.advance(1);
    EXPECT_EQ(cart_->display()->bounds(), (Rect{50, 0, 10, 10}));

    const auto first = make<Quad>(4, 4);
    cart_->attach("seat", first);
    EXPECT_EQ(first->localToGlobal({}), (Point{50, 50}));
    cart_->attach("seat", make<Quad>(30, 4));
    EXPECT_EQ(first->parent(), nullptr);
    // The new quad starts at x 50 and reaches down to 50 + 4, which gives the height of 54.
    EXPECT_EQ(cart_->display()->bounds(), (Rect{50, 0, 30, 54}));
}

TEST_F(ArmatureTest, SwapsPicturesBlendsAdditivelyAndTints) {
    cart_->play("shine");
    EXPECT_EQ(harness_.screenshot().pixel(5, 5), 0xFFFF0000);
    clock_.advance(0.5);
    // Red plus blue is magenta. Tinting the body black then takes away the red and leaves the
    // lamp's blue.
    EXPECT_EQ(harness_.screenshot().pixel(5, 5), 0xFFFF00FF);
    cart_->tint("body", 0x000000);
    EXPECT_EQ(harness_.screenshot().pixel(5, 5), 0xFF0000FF);
}

TEST_F(ArmatureTest, AListenerMayReleaseItsOwnArmatureAndOthersAndStartNewOnes) {
    const Weak<Armature> own = cart_;
    const Weak<Armature> other = build();
    other->play("roll");
    own->play("roll");
    Ptr<Armature> added;
    // The fixture's own listener was added earlier, in build(), so this completion is counted
    // before the armature goes.
    own->addEventListener(Event::COMPLETE, nullptr, [&] {
        clock_.remove(own.get());
        own->dispose();
        own->dispose();
        EXPECT_FALSE(own->play("roll"));
        other->dispose();
        added = build();
        added->play("roll");
    });
    // From here on the test holds just weak pointers, so what the listener removes can really be
    // destroyed while it runs.
    cart_.reset();
    clock_.advance(3);

    EXPECT_FALSE(own || other);
    EXPECT_EQ(completions_, 1);
    // The new roll lasts 2 seconds; had it been given the 3 seconds of the running advance, it
    // would be over.
    EXPECT_TRUE(added->isPlaying());
    EXPECT_EQ(clock_.size(), 1);
    EXPECT_EQ(stage().numChildren(), 1);
}

TEST_F(ArmatureTest, UnknownNamesAreReportedAndARemovedPackageLeavesItsArmaturesWorking) {
    for (const char* missing : {"fly of Cart", "wing of Cart", "armature Cart"})
        harness_.expectMissing(missing);
    EXPECT_FALSE(cart_->play("fly"));
    EXPECT_FALSE(cart_->attach("wing", nullptr));
    factory_.remove("carts");
    EXPECT_EQ(factory_.buildArmature("Cart"), nullptr);
    EXPECT_EQ(factory_.getTextureAtlas("carts"), nullptr);
    // The cart must still draw its picture after the factory has dropped the package.
    EXPECT_EQ(harness_.screenshot().pixel(5, 5), 0xFFFF0000);
}

TEST_F(ArmatureTest, ADamagedSkeletonIsRefusedAndTheOldPackageStays) {
    // Each left text has to occur in kSkeleton, or replace() throws. Among the damages are a bone
    // that is its own parent, a pivot without a frame, keys that run backwards in time and
    // brackets nested 100,000 deep.
    const std::pair<std::string_view, std::string> damages[] = {
        {R"("parent": "body")", R"("parent": "seat")"},
        {R"("picture": "red")", R"("picture": "green")"},
        {R"("red": [0, 0])", R"("red": [0, 0], "green": [0, 0])"},
        {"[[0, 0], [2, 100]]", "[]"},
        {"[[0, 0], [2, 100]]", "[[2, 0], [1, 100]]"},
        {"[[0, 0], [2, 100]]", R"([[0, 0, "wobble"]])"},
        {"[[0, 0], [2, 100]]", std::string(100'000, '[') + std::string(100'000, ']')},
        {R"("duration": 2)", R"("duration": -2)"},
        {R"("plays": 0)", R"("plays": 1e99)"},
        {R"("y": 50)", R"("color": "#12")"},
        {R"("bones")", R"("bone")"},
    };
    for (const auto& [sound, damaged] : damages) {
        std::string skeleton(kSkeleton);
        skeleton.replace(skeleton.find(sound), sound.size(), damaged);
        // The name is that of the loaded package, so a refused parse could destroy it; the last
        // check shows that it didn't.
        EXPECT_FALSE(factory_.parse("carts", skeleton, kFrames, image_)) << damaged.substr(0, 40);
    }
    EXPECT_FALSE(factory_.parse("carts", kSkeleton, kFrames, "no picture"));
    EXPECT_TRUE(harness_.logged("carts is damaged"));
    EXPECT_TRUE(factory_.hasArmature("Cart"));
}

TEST_F(ArmatureTest, EveryShippedPackageLoadsWholeAndNotWhenCutShort) {
    // Each entry of the folder is taken for a package, so any other file put there fails this
    // test.
    for (const auto& file : std::filesystem::directory_iterator(applicationPath("assets"))) {
        SCOPED_TRACE(file.path());
        const std::string bytes = *readFile(file);
        for (const size_t length : {size_t{0}, size_t{6}, size_t{40}, bytes.size() - 1}) {
            EXPECT_FALSE(factory_.parse("shipped", std::string_view(bytes).substr(0, length)));
        }
        EXPECT_TRUE(factory_.parse("shipped", bytes));
        EXPECT_FALSE(factory_.armatureNames("shipped").empty());
    }
}

// A large blast breaks dozens of pieces at once.
TEST_F(ArmatureTest, BurstingBlocksShareOneDrawCall) {
    // The cart would add to the draw calls counted below.
    cart_->dispose();
    factory_.parse("Bricks", *readFile(applicationPath("assets/Bricks")));
    for (const char* name : {"BrickEft", "BrickEft133", "BrickEft256", "BrickEft2560", "BrickEft"}) {
        const auto burst = factory_.buildArmature(name);
        stage().addChild(burst->display())->setPosition(300, 300);
        burst->play("1");
        // These armatures aren't on the clock, so seeking alone brings them into the middle of the
        // burst. The width check shows that the pieces are spread out, without which a single draw
        // call would mean little.
        burst->seek(0.2);
        EXPECT_GT(burst->display()->width(), 50) << name;
    }
    EXPECT_EQ(harness_.drawCalls(), 1);
}

}  // namespace
}  // namespace rt

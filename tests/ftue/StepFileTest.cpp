/*
 * Turns short XML fragments into steps and checks the resulting values, shapes and bounds. The
 * fragments go through read, which wraps them in a root element and passes that to readSteps,
 * while shapeOf narrows the result to the shape of one step. A broken step is judged by what is
 * left in the list and by the harness's log.
 */
#include "ftue/step/StepFile.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "support/Harness.h"

namespace ftue {
namespace {

class StepFileTest : public testing::Test {
protected:
    static std::vector<FtueItem> read(const std::string& items) {
        pugi::xml_document document;
        // EXPECT rather than ASSERT, since a fatal assertion cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(document.load_string(("<ftue>" + items + "</ftue>").c_str()));
        return readSteps(document.document_element());
    }

    static BackgroundShape shapeOf(const std::string& attributes) {
        return read("<item><layer " + attributes + "/><layer/></item>").at(0).ftueShape;
    }

    support::Harness harness;
};

TEST_F(StepFileTest, ReadsAStepWhateverItsElementAndSeparators) {
    const auto steps = read(R"(<!-- a remark --> stray text
        <step id="7" level="12" trigger="1">
          <layer tp="4" dialogue="0,1;45,510" arrow="4,214;480" finger="" text="点击 "/>
          <layer tp="2" rects="1,2,3,4" finger="2;5,5"/>
        </step>
        <item id="8" trigger="2"><layer/><layer/></item>)");
    ASSERT_EQ(steps.size(), 2u);
    const FtueItem& step = steps[0];
    EXPECT_EQ(std::tie(step.id, step.level, step.trigger), std::tuple(7, 12, true));
    EXPECT_EQ(
        std::tie(step.dialogue.isShow, step.dialogue.x, step.dialogue.y, step.dialogue.w, step.dialogue.text),
        std::tuple(true, 45, 510, 0, "点击 "));
    // The semicolon in "4,214;480" separates just like a comma: direction 4, x 214, y 480.
    EXPECT_EQ(std::tie(step.arrow.isShow, step.arrow.dir, step.arrow.x, step.arrow.y),
              std::tuple(true, 4, 214, 480));
    EXPECT_FALSE(step.finger.isShow);
    EXPECT_FALSE(steps[1].trigger);
    EXPECT_FALSE(steps[1].dialogue.isShow);
}

TEST_F(StepFileTest, AShapeHasTheBoundsOfItsKind) {
    // Bounds are shifted by the origin {40, 90}. A circle gives its middle and radius, so x is 590
    // - 70 + 40 = 560. The rect's -20.9 is cut to -20, giving y 70, and its unreadable or absent
    // sizes become 0.
    const std::pair<const char*, rt::Rect> cases[] = {
        {R"(tp="1" circles="590,910,70,1,2,3")", {560, 930, 140, 140}},
        {R"(tp="2" rects=" 10 ;-20.9,x")", {50, 70, 0, 0}},
        {R"(tp="3" ellipses="100,200,50,30" rects="1,1,1,1")", {140, 290, 50, 30}},
        {R"(rects="1,1,1,1")", {}},
        {R"(tp="4")", {}},
        {R"(tp="5" other="1,1;0")", {}},
        {R"(tp="7" circles="1,1,1")", {}},
    };
    for (const auto& [attributes, bounds] : cases) {
        EXPECT_EQ(shapeOf(attributes).getShapeRect({40, 90}), bounds) << attributes;
    }
}

TEST_F(StepFileTest, AGridGetsADarkRingAndItsShortRowsDarkCells) {
    const BackgroundShape shape = shapeOf(R"(tp="5" other="100,200;1,0,1|0,2,0;0")");
    ASSERT_TRUE(shape.getOtherData());
    // The longest row has three cells, so the ring makes five. The row with a lone 0 is filled up
    // with 1s, and the 2 reads as 0.
    EXPECT_EQ(*shape.getOtherData(),
              (Grid{{1, 1, 1, 1, 1}, {1, 1, 0, 1, 1}, {1, 0, 0, 0, 1}, {1, 0, 1, 1, 1}, {1, 1, 1, 1, 1}}));
    EXPECT_EQ(std::get<Other>(shape.shape).y, 200);
}

TEST_F(StepFileTest, ABrokenStepIsLoggedAndTheOthersAreRead) {
    for (const std::string broken : {
             R"(<item id="5"/>)",
             R"(<item id="5"><layer tp="4"/></item>)",
             R"(<item id="5"><layer tp="1" rects="1,2,3,4"/><layer/></item>)",
             R"(<item id="5"><layer tp="5" other=""/><layer/></item>)",
             R"(<item id="5"><layer/><layer tp="3"/></item>)",
             R"(<item id="5" trigger="1"><layer/><layer tp="2" rects="5,5,0,80"/></item>)",
         }) {
        SCOPED_TRACE(broken);
        harness.log().clear();
        // The sound step after the broken one shows that reading goes on.
        const auto steps = read(broken + R"(<item id="6"><layer/><layer/></item>)");
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].id, 6);
        EXPECT_TRUE(harness.logged("step 5 is skipped"));
    }
}

}  // namespace
}  // namespace ftue

/*
 * Checks when a window calls its hooks and how its show and hide effects shift those calls. View
 * appends each hook's name to one string, so a single comparison covers both order and count.
 */
#include "foundation/Window.h"

#include <gmock/gmock.h>

#include "runtime/display/Quad.h"
#include "support/Harness.h"

namespace foundation {
namespace {

class View : public Window {
public:
    // The quad gives the window a size, without which the effects would have no centre to scale
    // about.
    explicit View(Options options = {}) : Window(std::move(options)) { add<rt::Quad>(200, 100); }

    using Window::CloseWindow;
    std::string hooks;

private:
    void onInitWindow() override { hooks += "init "; }
    void onShow() override { hooks += "show "; }
    void onShowEffectEnd() override { hooks += "shown "; }
    void onWindowClosed() override { hooks += "closed "; }
};

TEST(WindowTest, TheHooksFollowTheStageUntilTheViewIsDisposed) {
    support::Harness harness;
    const auto layer = rt::make<rt::Sprite>();
    const auto view = layer->add<View>();
    EXPECT_EQ(view->hooks, "");

    rt::stage().addChild(layer);
    layer->removeFromParent();
    rt::stage().addChild(layer);
    // After disposal, leaving and re-entering the stage adds nothing more. Before it, a return
    // repeats show but not init.
    view->DisposeWindows();
    layer->removeFromParent();
    rt::stage().addChild(layer);
    EXPECT_EQ(view->hooks, "init show shown closed show shown ");
}

TEST(WindowTest, TheEffectsPopAboutTheCentreAndDelayTheirCalls) {
    support::Harness harness;
    const auto view = rt::stage().add<View>(Window::Options{{"ShowEffect", true}, {"HideEffect", true}});
    // Half of 200 by 100 about its centre, hence the offset of 50 and 25.
    const rt::Rect small{50, 25, 100, 50};
    EXPECT_EQ(view->bounds(), small);
    EXPECT_EQ(view->alpha(), 0);
    harness.advance(0.3);
    EXPECT_EQ(view->hooks, "init show ");
    harness.advance(0.15);
    EXPECT_EQ(view->bounds(), (rt::Rect{0, 0, 200, 100}));
    EXPECT_EQ(view->alpha(), 1);

    // The callback waits for the hide effect. The window keeps its parent afterwards, so no
    // "closed" is recorded.
    view->CloseWindow([&] { view->hooks += "gone"; });
    EXPECT_EQ(view->hooks, "init show shown ");
    harness.advance(0.25);
    EXPECT_EQ(view->hooks, "init show shown gone");
    EXPECT_EQ(view->bounds(), small);
    EXPECT_EQ(view->alpha(), 0);
    EXPECT_TRUE(view->parent());
}

}  // namespace
}  // namespace foundation

/*
 * Checks the parts of the runtime that face the player's device: settings files, the stored id,
 * web addresses, notifications, dialogs, billing and text entry. Tests act through the harness,
 * which stands in for the device, records the calls made to it and the lines logged, and can
 * restart the runtime within a test. Callbacks append to one list in the fixture, so a test
 * compares the order of events as well as their content, even across a restart.
 */
#include "runtime/device/Device.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "runtime/core/Application.h"
#include "runtime/core/Clock.h"
#include "runtime/device/AlertView.h"
#include "runtime/device/Billing.h"
#include "runtime/device/Notifications.h"
#include "runtime/device/TextField.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/store/Settings.h"
#include "support/Harness.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DeviceTest : public testing::Test {
protected:
    void restartWith(const std::string& settings) {
        // The options go in first, because the restart is what makes the runtime read them.
        harness.options().settings = settings;
        harness.restart();
    }

    void ask(const std::string& title) {
        // The title is captured by copy: the answer comes after `ask` has returned, when the
        // string behind the reference may be gone.
        rt::Alerts::getInstance().show(nullptr, {title, "?", "否", "是"}, [=, this](bool yes) {
            heard.push_back(title + (yes ? " yes" : " no"));
        });
    }

    rt::Billing& billing() {
        auto& service = rt::service<rt::Billing>();
        service.addEventListener<rt::StatusEvent>(
            rt::StatusEvent::STATUS, nullptr,
            [this](rt::StatusEvent& event) { heard.push_back(event.level); });
        return service;
    }

    rt::TextField& field(int maxChars) {
        return *rt::nativeStage().add<rt::TextField>(360, 40, rt::TextFormat{.size = 28}, maxChars);
    }

    support::Harness harness;
    std::vector<std::string> heard;
};

TEST_F(DeviceTest, ThePlayersSettingsOverrideTheShippedOnesMemberByMember) {
    EXPECT_EQ(rt::settings().serverUrl("/x"), "");
    EXPECT_THAT(harness.log(), IsEmpty()) << "the shipped file is sound";

    restartWith(
        R"({"serverHost": "h:81", "screenWidth": -5, "screenHeight": 1136, "billingAppKey": ["SECRET"]})");
    EXPECT_EQ(rt::settings().serverUrl("/x"), "http://h:81/x");
    // The width of -5 is refused and the default stays, while the valid height beside it is taken.
    // A bad member does not cost the player the rest of the file.
    EXPECT_EQ(rt::settings().screenWidth, 640);
    EXPECT_EQ(rt::settings().screenHeight, 1136);
    EXPECT_EQ(rt::settings().billingAppId.size(), 12u);
    EXPECT_TRUE(harness.logged("screenWidth"));

    // The string and the object are left unclosed, so the whole file is dropped, the host
    // included. The log may not quote the text, since it can hold a key.
    restartWith(R"({"serverHost": "h", "billingAppKey": "SECRET)");
    EXPECT_EQ(rt::settings().serverHost, "");
    EXPECT_FALSE(harness.logged("SECRET"));
}

TEST_F(DeviceTest, APlayersSettingsFileThatIsRefusedSaysWhyInOneLine) {
    struct Case {
        const char* text;
        const char* why;
    };
    constexpr Case kCases[] = {
        {R"({"screenHeight": 1136, "serverHost": "h", "screenHeight": 1200})",
         R"(has the key "screenHeight" twice)"},
        {R"({"a": {"b": 1, "b": 2}})", R"(has the key "b" twice)"},
        {R"(["screenHeight", 1136])", "is not a JSON object"},
        {R"({"serverHost": "h", "billingAppKey": "SECRET)", "is not JSON"},
    };
    for (const Case& refused : kCases) {
        // Cleared before the restart, so that the exact match below sees the lines of this one
        // start.
        harness.log().clear();
        restartWith(refused.text);
        // The default height shows that neither 1136 nor 1200 was picked from the file with the
        // doubled key.
        EXPECT_EQ(rt::settings().screenHeight, 960) << refused.text;
        const std::string file = (harness.folders().config / "settings.json").string();
        EXPECT_THAT(harness.log(),
                    ElementsAre(fmt::format("[Settings] {} {} and is ignored", file, refused.why)));
    }
}

TEST_F(DeviceTest, TheIdSurvivesRestartsAndDamageToEitherCopy) {
    const auto id = rt::device::id();
    EXPECT_THAT(id.value(), testing::MatchesRegex("[0-9a-f]{16}"));
    // The order matters. The second round passes only if the first repaired `device-id` from its
    // copy, and the third only if the second repaired the copy in turn.
    for (const char* copy : {"device-id", "device-id.bak", "device-id"}) {
        support::writeFile(rt::storagePath(copy), "garbage");
        harness.restart();
        EXPECT_EQ(rt::device::id(), id);
    }
    // With both copies gone there is nothing to restore from, and a new id is made.
    std::filesystem::remove_all(rt::storagePath());
    harness.restart();
    EXPECT_NE(rt::device::id(), id);
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
    for (const char* url : {"file:///etc/passwd", "updata_url", "--help", "http://a b", "http://a\n", ""}) {
        EXPECT_FALSE(rt::device::openUrl(url)) << url;
    }
    // The scheme is matched without regard to case, and characters that mean something to a shell
    // reach the device unchanged. The single recorded call also shows that the refused addresses
    // did not get that far.
    EXPECT_TRUE(rt::device::openUrl("HTTPS://example.org/?a=$(b)&c"));
    EXPECT_THAT(harness.device().calls, ElementsAre("openUrl HTTPS://example.org/?a=$(b)&c"));
}

TEST_F(DeviceTest, NotificationsAreKeptByIdAndShownOnceWhenDue) {
    auto& manager = rt::NotificationManager::getInstance();
    manager.addEventListener<rt::NotificationEvent>(
        rt::NotificationEvent::ACTION, nullptr,
        [&](rt::NotificationEvent& event) { heard.push_back(event.id); });
    manager.schedule("lives", {"", "early", rt::wallMillis() + 5'000, 1});
    // The same id replaces the earlier entry, so the text, the time and the badge number all come
    // from this one.
    manager.schedule("lives", {"", "late", rt::wallMillis() + 60'000, 2});
    manager.schedule("return", {"", "cancelled", rt::wallMillis() + 5'000, 1});
    manager.cancel("return");
    // At 30 s both the replaced and the cancelled notification would be overdue, and the one that
    // is left has 30 s to go.
    harness.jump(30);
    EXPECT_THAT(harness.device().calls, IsEmpty());

    // Together with the jump this makes the 60 s of the remaining notification; the three seconds
    // after it give the manager time to notice and would reveal a second showing.
    harness.shiftWallClock(30);
    harness.advance(3);
    EXPECT_THAT(harness.device().calls, ElementsAre("notification late"));
    EXPECT_EQ(manager.applicationBadgeNumber, 2);
    harness.device().actOnNotification();
    EXPECT_THAT(heard, ElementsAre("lives"));
}

TEST_F(DeviceTest, ADialogTakesAllInputAndOthersWaitTheirTurn) {
    int leaked = 0;
    rt::stage().addEventListener(rt::TouchEvent::TOUCH, nullptr, [&] { ++leaked; });
    rt::nativeStage().addEventListener(rt::MouseEvent::MOUSE_DOWN, nullptr, [&] { ++leaked; });
    rt::Application::getInstance().addEventListener(rt::KeyEvent::KEY_DOWN, nullptr, [&] { ++leaked; });
    for (const char* title : {"a", "b", "c", "d"}) ask(title);

    harness.tap(rt::Point{5, 5});
    // A press that starts on the button but is released elsewhere is no answer.
    harness.drag(harness.centerOf(rt::Alerts::getInstance().view()->confirmButton()), {5, 5});
    EXPECT_THAT(heard, IsEmpty());
    harness.answerAlert(true);
    harness.answerAlert(false);
    // Back answers no and Enter yes. Back must also stop at the dialog, or it would count as a
    // leak and could ask the application to exit.
    harness.pressKey(rt::Key::BACK);
    harness.pressKey(rt::Key::ENTER);
    EXPECT_THAT(heard, ElementsAre("a yes", "b no", "c no", "d yes"));
    EXPECT_EQ(leaked, 0);
    EXPECT_FALSE(rt::Application::getInstance().exitRequested());

    harness.tap(rt::Point{5, 5});
    // With no dialog left the same tap gets through, and the touch and mouse listeners count three
    // events between them.
    EXPECT_EQ(leaked, 3);
}

TEST_F(DeviceTest, TrialBillingAsksThePlayerUnlessSwitchedOff) {
    billing().init("id", "key");
    billing().init("id", "key");
    // The answer to `init` comes later, not inside the call. The list checked at the end holds one
    // level for both calls together.
    EXPECT_THAT(heard, IsEmpty());
    for (const bool confirm : {true, false}) {
        billing().bill("code", 1, "");
        // The player has to be told that nothing will be charged.
        EXPECT_THAT(rt::Alerts::getInstance().showing()->message, testing::HasSubstr("不会收取任何费用"));
        harness.answerAlert(confirm);
    }
    EXPECT_THAT(heard, ElementsAre("100", "102", "104"));

    restartWith(R"({"trialBilling": false})");
    billing().init("id", "key");
    // Gives a late event time to arrive; the count of three from before the restart must not grow.
    harness.advance(1);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(DeviceTest, TheFieldEditsAndCountsCharacters) {
    rt::TextField& input = field(5);
    harness.type("ignored");
    harness.tap(&input);
    harness.type("羽泽\n寻宝xyz");
    // The limit counts characters, not bytes: these five take 13 bytes in UTF-8. The line break is
    // dropped and uses up no place.
    EXPECT_EQ(input.text(), "羽泽寻宝x");

    // Left puts the cursor before x and Backspace removes 宝. After Home, Backspace finds nothing
    // to remove and Delete takes 羽, which leaves 泽寻x with the cursor at the start.
    for (const int key :
         {rt::Key::LEFT, rt::Key::BACKSPACE, rt::Key::HOME, rt::Key::BACKSPACE, rt::Key::DELETE}) {
        harness.pressKey(key);
    }
    harness.type("A");
    EXPECT_EQ(input.text(), "A泽寻x");
    // Inside the field, which is 360 wide, but right of its text, so the cursor goes to the end.
    // Four characters leave room for one more.
    harness.tap(rt::Point{350, 20});
    harness.type("!?");
    EXPECT_EQ(input.text(), "A泽寻x!");
}

TEST_F(DeviceTest, ComposedTextCountsOnlyOnceCommittedAndAHiddenFieldTakesNone) {
    rt::TextField& input = field(40);
    input.setText("a");
    input.focus();
    EXPECT_TRUE(harness.device().typing);
    rt::Application::getInstance().dispatchEvent(rt::TextEvent(rt::TextEvent::TEXT_COMPOSING, "bao"));
    // While text is being composed, Backspace belongs to the composition and must not eat the
    // committed "a".
    harness.pressKey(rt::Key::BACKSPACE);
    EXPECT_EQ(input.text(), "a");
    harness.type("宝");
    EXPECT_EQ(input.text(), "a宝");

    input.setVisible(false);
    harness.type("b");
    harness.frames();
    EXPECT_EQ(input.text(), "a宝");
    EXPECT_FALSE(harness.device().typing);
}

}  // namespace

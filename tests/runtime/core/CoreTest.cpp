#include <gmock/gmock.h>
#include <sys/stat.h>

#include "runtime/core/Application.h"
#include "runtime/core/Clock.h"
#include "runtime/core/FileLog.h"
#include "runtime/core/Timers.h"
#include "support/Bounded.h"
#include "support/Harness.h"

namespace rt {
namespace {

using testing::ElementsAre;

template <int Id>
struct Noted {
    ~Noted() { order->push_back(Id); }
    std::vector<int>* order = nullptr;
};

struct Counter : Object {
    void count() { ++heard; }
    int heard = 0;
};

TEST(Scope, TearsDownNewestFirstAndStartsAfresh) {
    std::vector<int> order;
    {
        const Scope scope;
        scoped<Noted<1>>().order = &order;
        scoped<Noted<2>>().order = &order;
    }
    EXPECT_THAT(order, ElementsAre(2, 1));
    const Scope again;
    EXPECT_EQ(findScoped<Noted<1>>(), nullptr);
}

TEST(EventDispatcher, ListenersAreUniqueAndEndWithTheirOwner) {
    EventDispatcher source;
    auto counter = make<Counter>();
    source.addEventListener("x", counter.get(), &Counter::count);
    source.addEventListener("x", counter.get(), &Counter::count);
    source.dispatchEvent(Event("x"));
    source.dispatchEvent(Event("y"));
    EXPECT_EQ(counter->heard, 1);

    counter.reset();
    EXPECT_FALSE(source.hasEventListener("x"));
    source.dispatchEvent(Event("x"));
}

TEST(EventDispatcher, ToleratesChangeDuringADispatch) {
    EventDispatcher source;
    Counter removed;
    Counter added;
    source.addEventListener("x", nullptr, [&] {
        source.removeEventListener("x", &removed, &Counter::count);
        source.addEventListener("x", &added, &Counter::count);
    });
    source.addEventListener("x", &removed, &Counter::count);
    source.dispatchEvent(Event("x"));
    EXPECT_EQ(removed.heard + added.heard, 0);
    source.dispatchEvent(Event("x"));
    EXPECT_EQ(added.heard, 1);
}

TEST(Timers, CallInOrderBetweenFramesAndNeverForADeadOwner) {
    support::Harness harness;
    std::vector<int> calls;
    auto doomed = make<Counter>();
    delayedCall(doomed.get(), 0.5, [target = doomed.get()] { target->count(); });
    delayedCall(nullptr, 2, [&] { calls.push_back(2); });
    delayedCall(nullptr, 1, [&] {
        calls.push_back(1);
        post(nullptr, [&] { calls.push_back(3); });
    });
    delayedCall(nullptr, 1, [&] { calls.push_back(-1); }).cancel();
    doomed.reset();

    harness.frames(59);
    EXPECT_THAT(calls, ElementsAre());
    harness.jump(3600);
    EXPECT_THAT(calls, ElementsAre(1, 2));
    harness.frames();
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
}

TEST(Clock, GivesTheLocalDate) {
    support::Harness harness;
    harness.shiftWallClock(12 * 3600 + 61);
    EXPECT_EQ(localTime(), (LocalTime{2026, 3, 11, 3, 0, 1, 1}));
}

TEST(Application, TheBackKeyClosesItUnlessPrevented) {
    support::Harness harness;
    Application& application = Application::getInstance();
    Counter exits;
    application.addEventListener(Application::EXITING, &exits, &Counter::count);
    application.addEventListener<KeyEvent>(KeyEvent::KEY_DOWN, nullptr,
                                           [](KeyEvent& key) { key.preventDefault(); });
    harness.pressKey(Key::BACK);
    EXPECT_FALSE(application.exitRequested());

    application.removeEventListeners(KeyEvent::KEY_DOWN);
    harness.pressKey(Key::BACK);
    application.close();
    EXPECT_TRUE(application.exitRequested());
    EXPECT_EQ(exits.heard, 1);
}

TEST(FileLog, StaysWithinItsSizeAndKeepsTheNewestLines) {
    const support::TempFolder folder;
    const Path path = folder.path() / "debug.log";
    for (int line = 0; line < 100; ++line) FileLog(path, 100).write("line " + std::to_string(line));
    EXPECT_LE(std::filesystem::file_size(path), 100U);
    EXPECT_THAT(*readFile(path), testing::EndsWith("line 99\n"));
    EXPECT_LE(std::filesystem::file_size(folder.path() / "debug.log.old"), 100U);
}

TEST(Files, AFileThatIsNotReadSaysWhy) {
    const support::TempFolder folder;
    support::writeFile(folder.path() / "five", "12345");
    ASSERT_EQ(::mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
    const std::pair<Path, std::string> cases[] = {
        {folder.path() / "none", "cannot be read (No such file or directory)"},
        {folder.path(), "cannot be read (Is a directory)"},
        {folder.path() / "fifo", "cannot be read (Operation not supported)"},
        {folder.path() / "five", "is larger than 4 bytes"},
    };
    for (const auto& [path, why] : cases) {
        // A FIFO with no writer would block an open that waits for one.
        const auto whyNot = support::resultWithin(5, [&path] {
            std::string reason;
            return readFile(path, 4, &reason) ? "read" : reason;
        });
        EXPECT_EQ(whyNot, why) << path;
    }
    EXPECT_EQ(readFile(folder.path() / "five", 5), "12345");
}

TEST(Log, ClipsALongTextOnAWholeCharacterAndNotesItsLength) {
    const std::pair<std::string, std::string> cases[] = {
        {"short", "short"},
        {"abcdefgh", "abcdef… (8 bytes in all)"},
        {"abcde羽", "abcde… (8 bytes in all)"},
        {"ab羽泽", "ab羽… (8 bytes in all)"},
    };
    for (const auto& [text, logged] : cases) EXPECT_EQ(clipped(text, 6), logged) << text;
}

TEST(Log, WritesOutTheControlCharactersOfAQuotedTextSoThatItsLineStaysOneLine) {
    const struct {
        std::string text;
        std::size_t most;
        std::string quoted;
    } cases[] = {
        {"plain 羽泽", 100, "plain 羽泽"},
        {"A-中\n文\x1b[31mx", 100, "A-中\\n文\\x1b[31mx"},
        {"tab\tcr\rdel\x7f", 100, "tab\\tcr\\rdel\\x7f"},
        {std::string(3, '\n') + "abcdefgh", 6, "\\n\\n\\nabc… (11 bytes in all)"},
    };
    for (const auto& [text, most, quoted] : cases) EXPECT_EQ(clipped(text, most), quoted) << text;
}

}  // namespace
}  // namespace rt

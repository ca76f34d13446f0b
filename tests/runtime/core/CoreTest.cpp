/*
 * Exercises the runtime's core against real files and a simulated clock: scope teardown, event
 * dispatch, timers, the application's exit, file logs, bounded file reads and the clipping of
 * logged text. Small recorders, such as counters and lists of numbers, stand in for listeners and
 * callbacks, so that a test can compare what was called and in which order. Tests that need time
 * or input drive it through a Harness, whose frames and key presses make things happen. The file
 * tests work in temporary folders and provoke failures with modes, FIFOs and links, then compare
 * the exact wording of the reason.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "runtime/core/Application.h"
#include "runtime/core/Clock.h"
#include "runtime/core/FileLog.h"
#include "runtime/core/Timers.h"
#include "support/Bounded.h"
#include "support/Harness.h"
#include "support/Override.h"

namespace rt {
namespace {

using testing::ElementsAre;

// Records its own destruction by appending Id to a list that the test owns. The destructor follows
// `order` without a check, so the pointer must be set before the enclosing Scope ends, and the
// list must outlive that Scope.
template <int Id>
struct Noted {
    ~Noted() { order->push_back(Id); }
    std::vector<int>* order = nullptr;
};

// Serves as listener and as listener's owner at once. Its count shows both whether a handler ran
// and how often.
struct Counter : Object {
    void count() { ++heard; }
    int heard = 0;
};

TEST(Scope, TearsDownNewestFirstAndStartsAfresh) {
    std::vector<int> order;
    {
        // The block ends this Scope before the order is checked; the list is declared outside it
        // because the destructors still write there.
        const Scope scope;
        scoped<Noted<1>>().order = &order;
        scoped<Noted<2>>().order = &order;
    }
    EXPECT_THAT(order, ElementsAre(2, 1));
    const Scope again;
    // A new Scope must not find the value made in the earlier one, although the type is the same.
    EXPECT_EQ(findScoped<Noted<1>>(), nullptr);
}

TEST(EventDispatcher, ListenersAreUniqueAndEndWithTheirOwner) {
    EventDispatcher source;
    auto counter = make<Counter>();
    source.addEventListener("x", counter.get(), &Counter::count);
    // The same owner and method under the same name count as one registration, so the dispatch of
    // "x" below raises `heard` to 1, not 2.
    source.addEventListener("x", counter.get(), &Counter::count);
    source.dispatchEvent(Event("x"));
    source.dispatchEvent(Event("y"));
    EXPECT_EQ(counter->heard, 1);

    counter.reset();
    EXPECT_FALSE(source.hasEventListener("x"));
    // Had the listener outlived its owner, this dispatch would call a method on a destroyed
    // Counter.
    source.dispatchEvent(Event("x"));
}

TEST(EventDispatcher, ToleratesChangeDuringADispatch) {
    EventDispatcher source;
    Counter removed;
    Counter added;
    // This listener runs first and changes the list while it is being walked. `removed` must no
    // longer be called, although its turn was still to come, and `added` must wait for the next
    // dispatch, so both counts stay 0.
    source.addEventListener("x", nullptr, [&] {
        source.removeEventListener("x", &removed, &Counter::count);
        source.addEventListener("x", &added, &Counter::count);
    });
    source.addEventListener("x", &removed, &Counter::count);
    source.dispatchEvent(Event("x"));
    EXPECT_EQ(removed.heard + added.heard, 0);
    source.dispatchEvent(Event("x"));
    // The second dispatch runs the lambda again, but adding the same listener twice has no effect,
    // so `added` hears it once.
    EXPECT_EQ(added.heard, 1);
}

TEST(Timers, CallInOrderBetweenFramesAndNeverForADeadOwner) {
    support::Harness harness;
    std::vector<int> calls;
    auto doomed = make<Counter>();
    // The lambda holds a bare pointer, which is valid only as long as the owner given as first
    // argument lives. Once `doomed` is reset, the call must be dropped rather than made.
    delayedCall(doomed.get(), 0.5, [target = doomed.get()] { target->count(); });
    // Registered before the call with the shorter delay, so that order of registration and order
    // of deadline differ.
    delayedCall(nullptr, 2, [&] { calls.push_back(2); });
    delayedCall(nullptr, 1, [&] {
        calls.push_back(1);
        // Posted from inside a running call, this one has to wait for a later frame: 3 is still
        // absent after the jump and appears one step further on.
        post(nullptr, [&] { calls.push_back(3); });
    });
    delayedCall(nullptr, 1, [&] { calls.push_back(-1); }).cancel();
    doomed.reset();

    harness.frames(59);
    EXPECT_THAT(calls, ElementsAre());
    // A single jump passes both deadlines, and the calls must still come in the order of their
    // delays, 1 before 2.
    harness.jump(3600);
    EXPECT_THAT(calls, ElementsAre(1, 2));
    harness.frames();
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
}

TEST(Clock, GivesTheLocalDate) {
    support::Harness harness;
    // The shift is 12 hours, 1 minute and 1 second. Starting from noon on 10 March, it passes
    // midnight and gives 00:01:01 on the 11th, so the date has to roll over along with the time.
    harness.shiftWallClock(12 * 3600 + 61);
    EXPECT_EQ(localTime(), (LocalTime{2026, 3, 11, 3, 0, 1, 1}));
}

TEST(Application, TheBackKeyClosesItUnlessPrevented) {
    support::Harness harness;
    Application& application = Application::getInstance();
    Counter exits;
    application.addEventListener(Application::EXITING, &exits, &Counter::count);
    // Preventing the default of the key event is what keeps BACK from closing the application.
    application.addEventListener<KeyEvent>(KeyEvent::KEY_DOWN, nullptr,
                                           [](KeyEvent& key) { key.preventDefault(); });
    harness.pressKey(Key::BACK);
    EXPECT_FALSE(application.exitRequested());

    application.removeEventListeners(KeyEvent::KEY_DOWN);
    harness.pressKey(Key::BACK);
    // The key has already asked for the exit, so this second request must not announce EXITING
    // again; the count below stays at 1.
    application.close();
    EXPECT_TRUE(application.exitRequested());
    EXPECT_EQ(exits.heard, 1);
}

/// A file that the running game's thread cannot open, though root could: mode 000.
void closeToPlayers(const Path& path) {
    std::filesystem::permissions(path, std::filesystem::perms::none);
}

// Tries the open itself instead of looking at the mode bits, since a process with root's rights
// gets past mode 000. O_NONBLOCK keeps the probe from waiting on a special file.
bool opens(const Path& path) {
    const int file = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
    if (file >= 0) ::close(file);
    return file >= 0;
}

TEST(FileLog, StaysWithinItsSizeAndKeepsTheNewestLines) {
    const support::TempFolder folder;
    const Path path = folder.path() / "debug.log";
    // A new FileLog for each line means that the limit must hold across reopenings. The 100 lines
    // come to 790 bytes (10 of 7 and 90 of 8), far more than the log and its old copy may hold
    // together, so old lines have to go.
    for (int line = 0; line < 100; ++line) FileLog(path, 100).write("line " + std::to_string(line));
    EXPECT_LE(std::filesystem::file_size(path), 100U);
    EXPECT_THAT(*readFile(path), testing::EndsWith("line 99\n"));
    EXPECT_LE(std::filesystem::file_size(folder.path() / "debug.log.old"), 100U);
}

TEST(FileLog, OneThatCannotBeOpenedSaysSoOnceOnStandardErrorAndNeverWritesAFifo) {
    const support::TempFolder folder;
    const Path path = folder.path() / "debug.log";
    support::writeFile(path, "the player's own\n");
    closeToPlayers(path);
    // Comes after the file is written and closed off, and lasts to the end of the test. The
    // assertion after it stops the test if the mode still does not bind this process, as nothing
    // below would then prove anything.
    const support::WithoutOverride asAPlayer;
    ASSERT_FALSE(opens(path)) << "the right to open any file was not given up";
    testing::internal::CaptureStderr();
    {
        // Two writes go to a log that cannot be opened. The exact comparison afterwards fails if
        // the message comes twice.
        FileLog log(path);
        log.write("one");
        log.write("two");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              path.string() + " cannot be opened (Permission denied); nothing is logged\n");

    // A full log whose old copy cannot be replaced is opened again at its name, where a FIFO now stands
    // with a reader at its other end.
    const Path fifoLog = folder.path() / "fifo.log";
    // The log opens a regular file first, which is then removed and replaced by a FIFO of the same
    // name, so the FIFO is met only when the log opens its name again.
    FileLog log(fifoLog, 100);
    std::filesystem::remove(fifoLog);
    ASSERT_EQ(::mkfifo(fifoLog.c_str(), 0600), 0);
    // O_NONBLOCK lets a reader open the FIFO without waiting for a writer. With a reader present,
    // opening for writing would succeed, so a refusal has to come from the kind of file.
    const int reader = ::open(fifoLog.c_str(), O_RDONLY | O_NONBLOCK);
    // A folder that is not empty cannot be replaced by renaming a file onto it.
    support::writeFile(folder.path() / "fifo.log.old" / "inside", "a folder in the way");
    testing::internal::CaptureStderr();
    // Twenty lines make 150 bytes, enough to pass the limit of 100 and force the reopening.
    for (int line = 0; line < 20; ++line) log.write("line " + std::to_string(line));
    const std::string told = testing::internal::GetCapturedStderr();
    char read[64] = {};
    // With nothing written, read gives 0 when no writer has the FIFO open and -1 when one has. The
    // buffer starts zeroed so that bytes received can be printed as text.
    EXPECT_LE(::read(reader, read, sizeof read), 0) << "written to the FIFO: " << read;
    ::close(reader);
    EXPECT_EQ(told, fifoLog.string() + " cannot be opened (not a regular file); nothing is logged\n");
}

TEST(Files, AFileThatIsNotReadSaysWhy) {
    const support::TempFolder folder;
    support::writeFile(folder.path() / "five", "12345");
    ASSERT_EQ(::mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder.path() / "five", folder.path() / "link");
    const struct {
        Path path;
        std::string why;
        std::string whyAtTheName;  ///< when a link there is not followed
    } cases[] = {
        {folder.path() / "none", "cannot be read (No such file or directory)",
         "cannot be read (No such file or directory)"},
        {folder.path(), "cannot be read (Is a directory)", "cannot be read (Is a directory)"},
        {folder.path() / "fifo", "cannot be read (Operation not supported)",
         "cannot be read (Operation not supported)"},
        {folder.path() / "five", "is larger than 4 bytes", "is larger than 4 bytes"},
        {folder.path() / "link", "is larger than 4 bytes",
         "cannot be read (Too many levels of symbolic links)"},
    };
    for (const auto& [path, why, whyAtTheName] : cases) {
        // A FIFO with no writer would block an open that waits for one.
        const auto whyNot = support::resultWithin(5, [&path] {
            std::string reason;
            std::string atTheName;
            // The second reader runs only if the first one fails, so both reasons are filled in
            // unless a read succeeds. The limit of 4 is one byte short of the five in "five".
            const bool read = readFile(path, 4, &reason) || readFileNotFollowing(path, 4, &atTheName);
            return read ? "read" : reason + " / " + atTheName;
        });
        EXPECT_EQ(whyNot, why + " / " + whyAtTheName) << path;
    }
    // A file of exactly the permitted size is read: the limit itself is included.
    EXPECT_EQ(readFile(folder.path() / "link", 5), "12345");
    EXPECT_EQ(readFileNotFollowing(folder.path() / "five", 5), "12345");
}

TEST(Harness, AKillPutsBackEachFileAsItWasThoughTheRunLeftTwoNamesOnOneFile) {
    support::Harness harness;
    const Path save = storagePath("game.save");
    const Path copy = storagePath("game.save.bak");
    support::writeFile(save, "new");
    support::writeFile(copy, "old");
    // As a write cut short between keeping the last good copy and putting the new file in its place.
    struct CutShort {
        Path save, copy;
        ~CutShort() {
            // Paths stay empty until the test fills them in; without them there is nothing to
            // link.
            if (save.empty()) return;
            // A hard link cannot be created over an existing name, so the old copy has to go
            // first.
            std::filesystem::remove(copy);
            std::filesystem::create_hard_link(save, copy);
        }
    };
    CutShort& cut = scoped<CutShort>();
    cut.save = save;
    cut.copy = copy;
    // The kill is to tear down the scope, whose CutShort then joins both names to one file.
    // Restoring has to separate them again: were "old" written through the shared file, the save
    // would read "old" too.
    harness.kill();
    EXPECT_EQ(readFile(save), "new");
    EXPECT_EQ(readFile(copy), "old");
}

TEST(Log, ClipsALongTextOnAWholeCharacterAndNotesItsLength) {
    // The limit is 6 bytes and each Chinese character takes 3. In "abcde羽" the character covers
    // bytes 5 to 7, so the cut moves back to 5; "ab羽泽" likewise keeps 2 + 3 bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"short", "short"},
        {"abcdefgh", "abcdef… (8 bytes in all)"},
        {"abcde羽", "abcde… (8 bytes in all)"},
        {"ab羽泽", "ab羽… (8 bytes in all)"},
    };
    for (const auto& [text, logged] : cases) EXPECT_EQ(clipped(text, 6), logged) << text;
}

TEST(Log, WritesOutTheControlCharactersOfAQuotedTextSoThatItsLineStaysOneLine) {
    // The limit counts bytes of the original text, not of what is written out. In the last case
    // three line feeds and "abc" use up the 6, although they are written as 9 characters.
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

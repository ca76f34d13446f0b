// Whatever stands where the game opens a file, none of its opens may block: a FIFO with no other end
// blocks an open() for ever, so each case runs on a thread that is given up on after a few seconds.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "runtime/core/FileLog.h"
#include "runtime/device/Device.h"
#include "runtime/display/Texture.h"
#include "runtime/store/AtomicFile.h"
#include "runtime/store/Descriptor.h"
#include "runtime/store/LocalStore.h"
#include "runtime/store/Settings.h"
#include "support/Bounded.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The limit in seconds for the guarded calls below; only the death test passes its own, 1, so that
// a call meant to block costs little time.
constexpr unsigned kSeconds = 5;

/// Things that are not regular files, as a player's machine may hold them at any of the game's names.
enum class Stray { Fifo, Folder, DanglingLink, LinkToFifo, LinkToFile };
// Leaves out LinkToFile, which stands only in kStraysAtWrittenNames: a link to a readable file is
// no stray to the cases that just read.
constexpr Stray kStrays[] = {Stray::Fifo, Stray::Folder, Stray::DanglingLink, Stray::LinkToFifo};
// Indexed by the value of Stray, so the order must follow the enum: LinkToFifo is 3 and gives "a
// link to a FIFO". The texts also serve as folder and file names below, so they must hold no
// slash.
constexpr const char* kStrayNames[] = {"a FIFO", "a folder", "a dangling link", "a link to a FIFO",
                                       "a link to a file"};
/// What may stand at a name that the game writes, where even a link to a good file is foreign.
constexpr Stray kStraysAtWrittenNames[] = {Stray::LinkToFile, Stray::DanglingLink, Stray::Folder,
                                           Stray::Fifo};

const char* nameOf(Stray stray) {
    return kStrayNames[static_cast<int>(stray)];
}

// Nothing may stand at `path` yet, since mkfifo and create_symlink both fail on a taken name. An
// ASSERT that fails in here returns from this function only; the calling test goes on.
void place(Stray stray, const rt::Path& path) {
    fs::create_directories(path.parent_path());
    switch (stray) {
        case Stray::Fifo:
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            break;
        case Stray::Folder:
            // The file inside makes the folder non-empty, so a plain remove cannot delete it, and
            // movedWhole can tell that it is still the same folder.
            support::writeFile(path / "inside", "a file in it");
            break;
        case Stray::DanglingLink:
            // The target is never created. An open that follows the link with O_CREAT would create
            // it, which is what movedWhole looks for.
            fs::create_symlink(path.string() + ".nowhere", path);
            break;
        case Stray::LinkToFifo:
            ASSERT_EQ(::mkfifo((path.string() + ".fifo").c_str(), 0600), 0);
            fs::create_symlink(path.string() + ".fifo", path);
            break;
        case Stray::LinkToFile:
            support::writeFile(path.string() + ".target", "the player's own");
            fs::create_symlink(path.string() + ".target", path);
            break;
    }
}

/// Whether what `place` put at `path` has been moved, unchanged and unfollowed, to `aside`.
bool movedWhole(Stray stray, const rt::Path& path, const rt::Path& aside) {
    // symlink_status looks at the name itself. Plain status would follow a link and report a
    // dangling one as not found.
    const auto status = fs::symlink_status(aside);
    switch (stray) {
        case Stray::Fifo:
            return fs::is_fifo(status);
        case Stray::Folder:
            return fs::is_directory(status) && rt::readFile(aside / "inside") == "a file in it";
        case Stray::DanglingLink:
            // The target's name was formed from the place where the link first stood, so it is
            // looked up from `path`, not from `aside`.
            return fs::is_symlink(status) && !fs::exists(fs::symlink_status(path.string() + ".nowhere"));
        case Stray::LinkToFifo:
            return fs::is_symlink(status);
        case Stray::LinkToFile:
            // The text is read from the target itself, so a write that went through the link shows
            // up here.
            return fs::is_symlink(status) && rt::readFile(path.string() + ".target") == "the player's own";
    }
    return false;
}

/// A name that a write of `file` may give its scratch file.
rt::Path scratchName(const rt::Path& file, int n) {
    // The number is padded to 16 hex digits: for game.save and 1 the name is
    // game.save.0000000000000001.part.
    return rt::Path(file) += fmt::format(".{:016x}.part", n);
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

/// What was logged, once the work has ended; nothing when it blocked.
std::optional<std::string> logWithin(support::Harness& harness, const std::function<void()>& work) {
    // The log is joined inside the guarded call, after the work, so the text holds what the work
    // logged up to its end.
    return support::resultWithin(kSeconds, [&] {
        work();
        return joined(harness.log());
    });
}

TEST(StrayFile, TheGuardEndsTheTestsAtAnOpenThatBlocksAndWaitsOutALockThatAnotherThreadHolds) {
    const support::TempFolder folder;
    const rt::Path fifo = folder.path() / "fifo";
    place(Stray::Fifo, fifo);
    // The blocked call would go on into whatever the tests tear down, so the test program ends at once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the threadsafe style the child process runs this test again from its start up to this
    // statement, so the folder and the FIFO are made there too.
    EXPECT_EXIT(support::resultWithin(1,
                                      [&] {
                                          const int file =
                                              ::open(fifo.c_str(), O_RDONLY);  // waits for a writer
                                          ::close(file);
                                          return "opened";
                                      }),
                testing::ExitedWithCode(1), "a call has not returned within 1 s");

    // As the game's writer or network thread may hold a lock at the moment that a guarded call begins.
    std::mutex held;
    // Set by the guarded call itself, so the other thread keeps the lock until that call has
    // begun.
    std::atomic<bool> mayRelease = false;
    std::promise<void> taken;
    std::thread holder([&] {
        const std::lock_guard hold(held);
        taken.set_value();
        while (!mayRelease) std::this_thread::yield();
    });
    // Without this wait the guarded call could take the lock first, and nothing would be waited
    // out.
    taken.get_future().wait();
    const auto result = support::resultWithin(kSeconds, [&] {
        // Must come before the lock is asked for: the holder lets go only once this is set, so the
        // other order would deadlock.
        mayRelease = true;
        const std::lock_guard hold(held);
        return "taken";
    });
    // Repeated for the case that the guarded call never got as far as setting it; join would
    // otherwise wait for ever.
    mayRelease = true;
    holder.join();
    EXPECT_EQ(result, "taken");
}

TEST(StrayFile, ReadingOneGivesNothingAndNeverBlocks) {
    const support::TempFolder folder;
    for (const Stray stray : kStrays) {
        const rt::Path path = folder.path() / "read" / nameOf(stray);
        place(stray, path);
        // "none" keeps a read that gave nothing apart from one that gave an empty text.
        const auto read =
            support::resultWithin(kSeconds, [&] { return rt::readFile(path).value_or("none"); });
        EXPECT_EQ(read, "none") << nameOf(stray);
    }
    // /dev/zero opens at once but never comes to an end, so a read that waited for the end of the
    // file would not return.
    EXPECT_EQ(rt::readFile("/dev/zero", 1 << 20), std::nullopt);
}

TEST(StrayFile, TheDebugLogSetsItAsideWithOneLineAndGoesOn) {
    const support::TempFolder folder;
    for (const Stray stray : kStrays) {
        // A folder for each stray keeps the numbering apart, so the name set aside ends in .aside1
        // in every round.
        const rt::Path log = folder.path() / nameOf(stray) / "debug.log";
        place(stray, log);
        const auto ended = support::resultWithin(kSeconds, [&] {
            // The FileLog is a temporary and is destroyed at the end of this statement, before the
            // test reads the file.
            rt::FileLog(log).write("a line after it");
            return "ended";
        });
        ASSERT_EQ(ended, "ended") << nameOf(stray) << " blocked the log";
        const std::string text = rt::readFile(log).value_or("");
        EXPECT_THAT(text, HasSubstr("debug.log is not a regular file and is kept as debug.log.aside1\n"))
            << nameOf(stray);
        EXPECT_THAT(text, testing::EndsWith("\na line after it\n")) << nameOf(stray);
        // exists follows links and is false for a dangling one, so the link itself is asked about
        // first.
        EXPECT_TRUE(fs::is_symlink(log.string() + ".aside1") || fs::exists(log.string() + ".aside1"));
    }
}

TEST(StrayFile, AtAScratchNameOfAWriteItNeitherBlocksTheWriteNorIsRemoved) {
    const support::TempFolder folder;
    for (const Stray stray : kStrays) {
        const rt::Path file = folder.path() / nameOf(stray) / "data.json";
        const rt::Path scratch = scratchName(file, 1);
        place(stray, scratch);
        const auto error = support::resultWithin(kSeconds, [&] {
            return rt::writeFileAtomically(file, "new", {.keepPreviousAs = file.string() + ".bak"}).message();
        });
        // Compared by message, as the guarded call returns text; a default error_code stands for
        // success.
        EXPECT_EQ(error, std::error_code().message()) << nameOf(stray);
        EXPECT_EQ(rt::readFile(file), "new") << nameOf(stray);
        // Both paths are the same here: the stray must still be where it was placed, unchanged.
        EXPECT_TRUE(movedWhole(stray, scratch, scratch)) << nameOf(stray) << " is not the game's to remove";
    }
}

TEST(StrayFile, TheSaveIsWrittenPastOneAtAScratchNameAndNoFailureIsTold) {
    support::Harness harness;
    const rt::Path file = rt::storagePath("game.save");
    // All rounds share one game.save and leave their strays lying, so each needs a fresh scratch
    // name: 1 to 4.
    int n = 0;
    for (const Stray stray : kStrays) {
        place(stray, scratchName(file, ++n));
        const auto told = support::resultWithin(kSeconds, [&] {
            rt::LocalStore store(file);
            bool unwritable = false;
            store.whenUnwritable([&] { unwritable = true; });
            store.data()["kind"] = nameOf(stray);
            // Both signs count: a flush that returns true after the callback has run is still
            // "failed".
            return store.flush() && !unwritable ? "saved" : "failed";
        });
        EXPECT_EQ(told, "saved") << nameOf(stray);
        // The store above ended with the guarded call, so a new one has to get the value from the
        // disk.
        EXPECT_EQ(rt::LocalStore(file).data().value("kind", ""), nameOf(stray));
    }
}

TEST(StrayFile, TheStoresLockAndLastGoodCopyNeverBlockIt) {
    support::Harness harness;
    const rt::Path file = rt::storagePath("game.save");
    {
        // This store is closed before the loop, so that a saved game.save exists and its lock is
        // no longer held by this test.
        rt::LocalStore store(file);
        store.data()["n"] = 1;
        ASSERT_TRUE(store.flush());
    }
    for (const char* suffix : {".lock", ".bak"}) {
        // remove only returns false when there is nothing at the name, so this works whether or
        // not the flush above left such a file.
        fs::remove(file.string() + suffix);
        place(Stray::Fifo, file.string() + suffix);
        const auto saved = support::resultWithin(kSeconds, [&] {
            rt::LocalStore store(file);
            store.data()["n"] = 2;
            return store.flush() ? "saved" : "failed";
        });
        EXPECT_EQ(saved, "saved") << suffix;
        fs::remove(file.string() + suffix);
    }
}

TEST(StrayFile, TheDeviceIdIsMadeAndKeptPastOneAtAScratchName) {
    // Started later by hand, so that the empty device-id and the FIFOs are in place before the
    // game's start.
    support::Harness harness({.startAtOnce = false});
    support::writeFile(harness.folders().storage / "device-id", "");
    for (const char* name : {"device-id", "device-id.bak"})
        place(Stray::Fifo, scratchName(harness.folders().storage / name, 1));
    harness.start();
    const auto id = support::resultWithin(kSeconds, [] { return rt::device::id().value_or("none"); });
    // Neither "none" nor "blocked" fits the pattern, so both failures stop the test here, before
    // *id is used.
    ASSERT_THAT(id.value_or("blocked"), testing::MatchesRegex("[0-9a-f]{16}"));
    EXPECT_EQ(rt::readFile(rt::storagePath("device-id")), *id + '\n');
    EXPECT_EQ(rt::readFile(rt::storagePath("device-id.bak")), *id + '\n');
}

TEST(StrayFile, AShippedPictureOfAnyKindIsMissingAndNeverBlocks) {
    // Declared before the harness and so destroyed after it: the shipped folder outlives the
    // harness that uses it.
    const support::TempFolder shipped;
    support::Harness harness({.launch = support::shippingFrom(shipped.path())});
    harness.expectMissing("picture embedded/");
    for (const Stray stray : kStrays) {
        const std::string picture = fmt::format("embedded/{}.png", nameOf(stray));
        place(stray, rt::applicationPath(picture));
        const auto made = support::resultWithin(
            kSeconds, [&] { return rt::Texture::fromShipped(picture) ? "a texture" : "nothing"; });
        EXPECT_EQ(made, "nothing") << nameOf(stray);
    }
}

TEST(StrayFile, AtANameTheStoreOrTheDeviceIdWritesItIsSetAsideWithOneLineAndNeverFollowed) {
    struct Case {
        const char* name;
        const char* owner;
    };
    // The owner is the tag that begins the log line, as in "[Device] ...".
    constexpr Case kCases[] = {{"game.save.lock", "LocalStore"},
                               {"game.save.bak", "LocalStore"},
                               {"device-id", "Device"},
                               {"device-id.bak", "Device"}};
    for (const Case& written : kCases) {
        for (const Stray stray : kStraysAtWrittenNames) {
            const std::string what = fmt::format("{} at {}", nameOf(stray), written.name);
            support::Harness harness({.startAtOnce = false});
            const rt::Path path = harness.folders().storage / written.name;
            support::writeFile(harness.folders().storage / "game.save", R"({"n": 0})");
            place(stray, path);
            harness.start();
            // Drops what the start logged, so that the lines checked below come from the guarded
            // work alone.
            harness.log().clear();
            const auto result = support::resultWithin(kSeconds, [&] {
                rt::LocalStore store(rt::storagePath("game.save"));
                for (const int n : {1, 2}) {  // the second write keeps the first as the last good copy
                    store.data()["n"] = n;
                    if (!store.flush()) return std::string("not saved");
                }
                // `store` is still open here, so a second one on the same file must find it held.
                // This shows that the lock works even after a stray stood at its name.
                const bool guarded = rt::LocalStore(store.file()).heldElsewhere();
                const std::string id = rt::device::id().value_or("no id");
                return fmt::format("{} {}\n{}", guarded ? "guarded" : "unguarded", id, joined(harness.log()));
            });
            ASSERT_TRUE(result) << what << " blocked the game";
            // The anchor matters: without it "unguarded" would match as well.
            EXPECT_THAT(*result, testing::ContainsRegex("^guarded [0-9a-f]{16}\n")) << what;
            const std::string line = fmt::format("[{}] {} is not a regular file and is kept as {}.aside1\n",
                                                 written.owner, path.string(), written.name);
            EXPECT_THAT(*result, HasSubstr(line)) << what;
            // First and last find are the same, so the path is named just once. The space after it
            // keeps longer names that begin alike, such as one ending in .aside1, from counting.
            EXPECT_EQ(result->find(path.string() + ' '), result->rfind(path.string() + ' '))
                << what << *result;
            // The name must now hold a file of the game's own; symlink_status keeps a link to a
            // regular file from passing as one.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << what;
            EXPECT_TRUE(movedWhole(stray, path, path.string() + ".aside1")) << what;
        }
    }
}

TEST(StrayFile, SettingsThatAreNoRegularFileGetTheirLineAndTheShippedOnesHold) {
    support::Harness harness;
    const rt::Path file = harness.folders().config / "settings.json";
    for (const Stray stray : kStrays) {
        // Every round uses the same name, so the stray of the last one has to go before the next
        // is placed.
        fs::remove_all(harness.folders().config);
        place(stray, file);
        harness.log().clear();
        const auto log = logWithin(harness, [&] {
            // A wrong height adds a line to the log, which then fails the exact comparison below.
            if (rt::Settings::load(harness.folders()).screenHeight != 960) rt::log("the settings changed");
        });
        ASSERT_TRUE(log) << nameOf(stray) << " blocked the settings";
        EXPECT_EQ(*log, "[Settings] " + file.string() + " is not a regular file and is ignored\n")
            << nameOf(stray);
    }
}

TEST(StrayFile, SettingsLargerThanAnyPlayersAreRefusedUnread) {
    support::Harness harness;
    const rt::Path file = harness.folders().config / "settings.json";
    // Gives valid JSON of exactly `size` bytes, for sizes from 34 up. The head has 32 bytes; ",0"
    // is added while it and the closing "]}" still fit, and spaces fill the rest. For 37: one ",0"
    // makes 34, "]}" makes 36, and one space makes 37.
    const auto padded = [](std::size_t size) {
        std::string text = R"({"screenHeight": 1136, "pad": [0)";
        while (text.size() + 4 <= size) text += ",0";
        text += "]}";
        text.resize(size, ' ');
        return text;
    };
    // 1136 differs from the 960 expected when the file is ignored, so the height tells whether it
    // was read.
    support::writeFile(file, padded(rt::Settings::kMostBytes));
    EXPECT_EQ(rt::Settings::load(harness.folders()).screenHeight, 1136) << "a file at the bound is read";

    // One byte over the bound, and still valid JSON, so only its size can be the reason for
    // refusing it.
    support::writeFile(file, padded(rt::Settings::kMostBytes + 1));
    harness.log().clear();
    EXPECT_EQ(rt::Settings::load(harness.folders()).screenHeight, 960);
    EXPECT_THAT(harness.log(),
                testing::ElementsAre(fmt::format("[Settings] {} is larger than {} bytes and is ignored",
                                                 file.string(), rt::Settings::kMostBytes)));
}

TEST(StrayFile, TheApplicationDescriptorNeverBlocks) {
    support::Harness harness;
    const support::TempFolder application;
    place(Stray::Fifo, application.path() / "application.xml");
    harness.expectMissing("application.xml");
    const auto id = support::resultWithin(kSeconds, [&] {
        // Replaces the harness's folders with ones whose application folder holds the FIFO,
        // keeping its storage. This runs inside the guard too, so a block at this step would also
        // be caught.
        rt::provide(rt::make<rt::Folders>(rt::Folders{application.path(), harness.folders().storage, {}}));
        return rt::descriptorText("id");
    });
    EXPECT_EQ(id, "");
}

}  // namespace

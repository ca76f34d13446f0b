// Whatever stands where the game opens a file, none of its opens may block: a FIFO with no other end
// blocks an open() for ever, so each case runs in a child that is killed after a few seconds.
#include <gmock/gmock.h>
#include <sys/stat.h>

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

constexpr unsigned kSeconds = 5;

/// Things that are not regular files, as a player's machine may hold them at any of the game's names.
enum class Stray { Fifo, Folder, DanglingLink, LinkToFifo };
constexpr Stray kStrays[] = {Stray::Fifo, Stray::Folder, Stray::DanglingLink, Stray::LinkToFifo};
constexpr const char* kStrayNames[] = {"a FIFO", "a folder", "a dangling link", "a link to a FIFO"};

const char* nameOf(Stray stray) {
    return kStrayNames[static_cast<int>(stray)];
}

void place(Stray stray, const rt::Path& path) {
    fs::create_directories(path.parent_path());
    switch (stray) {
        case Stray::Fifo:
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            break;
        case Stray::Folder:
            support::writeFile(path / "inside", "a file in it");
            break;
        case Stray::DanglingLink:
            fs::create_symlink(path.string() + ".nowhere", path);
            break;
        case Stray::LinkToFifo:
            ASSERT_EQ(::mkfifo((path.string() + ".fifo").c_str(), 0600), 0);
            fs::create_symlink(path.string() + ".fifo", path);
            break;
    }
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

/// What the child logged, once it has ended; nothing when it was killed.
std::optional<std::string> logWithin(support::Harness& harness, const std::function<void()>& work) {
    return support::resultWithin(kSeconds, [&] {
        work();
        return joined(harness.log());
    });
}

TEST(StrayFile, ReadingOneGivesNothingAndNeverBlocks) {
    const support::TempFolder folder;
    for (const Stray stray : kStrays) {
        const rt::Path path = folder.path() / "read" / nameOf(stray);
        place(stray, path);
        const auto read =
            support::resultWithin(kSeconds, [&] { return rt::readFile(path).value_or("none"); });
        EXPECT_EQ(read, "none") << nameOf(stray);
    }
    EXPECT_EQ(rt::readFile("/dev/zero", 1 << 20), std::nullopt);
}

TEST(StrayFile, TheDebugLogSetsItAsideWithOneLineAndGoesOn) {
    const support::TempFolder folder;
    for (const Stray stray : kStrays) {
        const rt::Path log = folder.path() / nameOf(stray) / "debug.log";
        place(stray, log);
        const auto ended = support::resultWithin(kSeconds, [&] {
            rt::FileLog(log).write("a line after it");
            return "ended";
        });
        ASSERT_EQ(ended, "ended") << nameOf(stray) << " blocked the log";
        const std::string text = rt::readFile(log).value_or("");
        EXPECT_THAT(text, HasSubstr("debug.log is not a regular file and is kept as debug.log.aside1\n"))
            << nameOf(stray);
        EXPECT_THAT(text, testing::EndsWith("\na line after it\n")) << nameOf(stray);
        EXPECT_TRUE(fs::is_symlink(log.string() + ".aside1") || fs::exists(log.string() + ".aside1"));
    }
}

TEST(StrayFile, AStaleScratchFileOfAnyKindIsClearedBeforeAWrite) {
    const support::TempFolder folder;
    for (const Stray stray : kStrays) {
        const rt::Path file = folder.path() / nameOf(stray) / "data.json";
        place(stray, file.string() + ".part");
        const auto error = support::resultWithin(kSeconds, [&] {
            return rt::writeFileAtomically(file, "new", {.keepPreviousAs = file.string() + ".bak"}).message();
        });
        EXPECT_EQ(error, std::error_code().message()) << nameOf(stray);
        EXPECT_EQ(rt::readFile(file), "new") << nameOf(stray);
        EXPECT_FALSE(fs::exists(fs::symlink_status(file.string() + ".part"))) << nameOf(stray);
    }
}

TEST(StrayFile, TheSaveIsWrittenPastAStaleScratchFileAndNoFailureIsTold) {
    support::Harness harness;
    const rt::Path file = rt::storagePath("game.save");
    for (const Stray stray : kStrays) {
        place(stray, file.string() + ".part");
        const auto told = support::resultWithin(kSeconds, [&] {
            rt::LocalStore store(file);
            bool unwritable = false;
            store.whenUnwritable([&] { unwritable = true; });
            store.data()["kind"] = nameOf(stray);
            return store.flush() && !unwritable ? "saved" : "failed";
        });
        EXPECT_EQ(told, "saved") << nameOf(stray);
        EXPECT_EQ(rt::LocalStore(file).data().value("kind", ""), nameOf(stray));
    }
}

TEST(StrayFile, TheStoresLockAndLastGoodCopyNeverBlockIt) {
    support::Harness harness;
    const rt::Path file = rt::storagePath("game.save");
    {
        rt::LocalStore store(file);
        store.data()["n"] = 1;
        ASSERT_TRUE(store.flush());
    }
    for (const char* suffix : {".lock", ".bak"}) {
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

TEST(StrayFile, TheDeviceIdIsMadeAndKeptPastAStaleScratchFile) {
    support::Harness harness({.startAtOnce = false});
    support::writeFile(harness.folders().storage / "device-id", "");
    for (const char* name : {"device-id.part", "device-id.bak.part"})
        place(Stray::Fifo, harness.folders().storage / name);
    harness.start();
    const auto id = support::resultWithin(kSeconds, [] { return rt::device::id().value_or("none"); });
    ASSERT_THAT(id.value_or("blocked"), testing::MatchesRegex("[0-9a-f]{16}"));
    EXPECT_EQ(rt::readFile(rt::storagePath("device-id")), *id + '\n');
    EXPECT_EQ(rt::readFile(rt::storagePath("device-id.bak")), *id + '\n');
}

TEST(StrayFile, AShippedPictureOfAnyKindIsMissingAndNeverBlocks) {
    const support::TempFolder shipped;
    support::Harness harness({.launch = support::shippingFrom(shipped.path())});
    for (const Stray stray : kStrays) {
        const std::string picture = fmt::format("embedded/{}.png", nameOf(stray));
        place(stray, rt::applicationPath(picture));
        const auto made = support::resultWithin(
            kSeconds, [&] { return rt::Texture::fromShipped(picture) ? "a texture" : "nothing"; });
        EXPECT_EQ(made, "nothing") << nameOf(stray);
    }
}

TEST(StrayFile, SettingsThatAreNoRegularFileGetTheirLineAndTheShippedOnesHold) {
    support::Harness harness;
    const rt::Path file = harness.folders().config / "settings.json";
    for (const Stray stray : kStrays) {
        fs::remove_all(harness.folders().config);
        place(stray, file);
        harness.log().clear();
        const auto log = logWithin(harness, [&] {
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
    const auto padded = [](std::size_t size) {
        std::string text = R"({"screenHeight": 1136, "pad": [0)";
        while (text.size() + 4 <= size) text += ",0";
        text += "]}";
        text.resize(size, ' ');
        return text;
    };
    support::writeFile(file, padded(rt::Settings::kMostBytes));
    EXPECT_EQ(rt::Settings::load(harness.folders()).screenHeight, 1136) << "a file at the bound is read";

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
    const auto id = support::resultWithin(kSeconds, [&] {
        rt::provide(rt::make<rt::Folders>(rt::Folders{application.path(), harness.folders().storage, {}}));
        return rt::descriptorText("id");
    });
    EXPECT_EQ(id, "");
}

}  // namespace

/*
 * Checks how the device is identified and how data files in the storage folder are read, refused
 * or replaced by the shipped copy. Each test builds its own harness, which supplies the folders,
 * the simulated device and the log, and has to exist before a storage path is asked for. XML data
 * has a shipped copy to fall back on, whereas an unusable JSON file in storage ends in a
 * DataFileError that names it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "foundation/DriverUtil.h"
#include "foundation/FileUtil.h"
#include "foundation/RscUrlManager.h"
#include "support/Harness.h"

namespace foundation {
namespace {

using namespace testing;

TEST(DriverUtilTest, TheSharedDeviceIdGivesWayToTheHardwareAddress) {
    const struct {
        std::string id, manufacturer;
        std::vector<std::string> addresses;
        const char* identity;
    } cases[] = {{"0123456789abcdef", "Android Linux", {"02:AB"}, "A-0123456789abcdef"},
                 {"9774d56d682e549c", "Android Linux", {"", "02:AB", "02:CD"}, "M-02:AB"},
                 {"9774d56d682e549c", "Android Linux", {""}, "I-"},
                 {"9774d56d682e549c", "iOS", {"02:AB"}, "I-"}};
    for (const auto& [id, manufacturer, addresses, identity] : cases) {
        support::Harness harness(
            {.settings = rt::Json{{"manufacturer", manufacturer}}.dump(), .startAtOnce = false});
        support::writeFile(harness.folders().storage / "device-id", id);
        harness.device().hardwareAddresses = addresses;
        harness.start();
        EXPECT_EQ(DriverUtil::getAndroidUIID(), identity);
    }
}

TEST(DriverUtilTest, TheSystemTextNamesThePlatformAndTheModel) {
    const struct {
        const char *system, *platform, *model;
        bool fast;
    } cases[] = {{"Linux 6.1 x iPad2", "android", "unknown", false},
                 {"Windows 10", "win", "unknown", false},
                 {"iPhone OS 7.1 iPhone1,2", "ios", "iPhone1", false},
                 {"iPhone OS 7.1 iPad3,4", "ios", "iPad3", true}};
    support::Harness harness;
    for (const auto& [system, platform, model, fast] : cases) {
        // One harness serves all cases, so the system text has to be read anew on each call and
        // not remembered.
        harness.device().operatingSystem = system;
        EXPECT_EQ(RscUrlManager::getPlatformType(), platform);
        EXPECT_EQ(DriverUtil::getDevice(), model);
        EXPECT_EQ(DriverUtil::isHighDevices(), fast) << system;
    }
}

TEST(FileUtilTest, JsonIsReadOnceARunButAFailureIsNotRemembered) {
    support::Harness harness;
    support::writeFile(rt::storagePath("5.json"), "{");
    EXPECT_THAT([] { FileUtil::readStrorageJSON("5.json"); },
                ThrowsMessage<DataFileError>(HasSubstr("5.json")));

    // The same name failed a moment ago. Had the failure been remembered, the repaired file would
    // still throw.
    support::writeFile(rt::storagePath("5.json"), R"({"move": 1})");
    const rt::Json& first = FileUtil::readStrorageJSON("5.json");
    support::writeFile(rt::storagePath("5.json"), R"({"move": 2})");
    // Comparing addresses proves that the second call returns the very object read first, although
    // the file now says 2.
    EXPECT_EQ(&FileUtil::readStrorageJSON("5.json"), &first);
    EXPECT_EQ(first["move"], 1);
}

TEST(FileUtilTest, ADownloadedCopyLargerThanAnyDataFileIsRefusedUnread) {
    // The type is widened before the shift, as 100 shifted by 30 bits does not fit a 32-bit int.
    constexpr std::uintmax_t kHundredGigabytes = std::uintmax_t{100} << 30;
    support::Harness harness;
    for (const char* name : {"infos_enUS.xml", "1.json"}) {
        support::writeFile(rt::storagePath(name), "");
        std::filesystem::resize_file(rt::storagePath(name), kHundredGigabytes);  // sparse: no disk is taken
    }
    const XmlDocument infos = FileUtil::readDataXML("res/xml/infos_enUS.xml", {});
    // The size has to be checked before reading, since loading a file this long would exhaust the
    // memory.
    EXPECT_STREQ(infos->document_element().name(), "infos") << "the shipped copy";
    EXPECT_TRUE(harness.logged("infos_enUS.xml"));
    // This reader has no shipped copy to turn to, so the refusal reaches the caller as an error.
    EXPECT_THAT([] { FileUtil::readStrorageJSON("1.json"); },
                ThrowsMessage<DataFileError>(HasSubstr("1.json")));
}

TEST(FileUtilTest, ADownloadedCopyThatIsNoRegularFileGivesWayToTheShippedOneWithOneLineARun) {
    const std::function<void(const rt::Path&)> kinds[] = {
        [](const rt::Path& at) { std::filesystem::create_directory(at); },
        [](const rt::Path& at) { std::filesystem::create_symlink(at.parent_path() / "gone", at); },
        [](const rt::Path& at) {  // a download is never a link, so not even one to sound XML is followed
            // The target is well-formed XML with a different root name, so following the link
            // would show up as "elsewhere" in the check of the root.
            support::writeFile(at.parent_path() / "elsewhere.xml", "<elsewhere/>");
            std::filesystem::create_symlink(at.parent_path() / "elsewhere.xml", at);
        }};
    for (const auto& make : kinds) {
        // A new harness for each kind starts a new run with an empty log; the message is expected
        // once a run, not once in the whole test.
        support::Harness harness;
        make(rt::storagePath("infos_enUS.xml"));
        // Two reads, because the second must also get the shipped copy but add no further line to
        // the log.
        for (int read = 0; read < 2; ++read) {
            const XmlDocument infos = FileUtil::readDataXML("res/xml/infos_enUS.xml", {});
            EXPECT_STREQ(infos->document_element().name(), "infos") << "the shipped copy";
        }
        EXPECT_EQ(std::ranges::count_if(harness.log(),
                                        [](const std::string& line) {
                                            return line.find("infos_enUS.xml is not a regular file") !=
                                                   std::string::npos;
                                        }),
                  1);
    }
}

TEST(FileUtilTest, AnEncodedObjectComesBackAndADamagedOneIsRefused) {
    support::Harness harness;
    const rt::Json object = {{"name", "羽泽"}, {"levels", {1, 2}}};
    ASSERT_TRUE(FileUtil::writeObjectToApplicationStorage(object, "kept"));
    EXPECT_EQ(FileUtil::readObject("kept", rt::storagePath()), object);
    // Five bytes cut the encoded object short, and reading it must throw instead of returning a
    // partial object.
    std::filesystem::resize_file(rt::storagePath("kept"), 5);
    EXPECT_THROW(FileUtil::readFromFile(rt::storagePath("kept")), DataFileError);
}

}  // namespace
}  // namespace foundation

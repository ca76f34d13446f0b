/*
 * Drives the download classes against a loopback server and checks both what callers hear and what
 * the server was asked. A test first registers the responses for a path, then starts a load, then
 * pumps harness.awaitIo() until the transfers and their callbacks have run. Callbacks append to
 * the fixture's heard list, so its order is the order of delivery. The managers are reached
 * through getInstance(), while the server, harness and list belong to the fixture. Two plain tests
 * cover how URLs split and join.
 */
#include <gmock/gmock.h>

#include "foundation/download/DynamicLoaderManager.h"
#include "foundation/download/FileLoader.h"
#include "foundation/download/ResouceLoader.h"
#include "foundation/download/RscClassManager.h"
#include "foundation/download/RscImageManager.h"
#include "foundation/download/UUID.h"
#include "loopback/LoopbackServer.h"
#include "runtime/armature/ArmatureFactory.h"
#include "runtime/display/Texture.h"
#include "support/Harness.h"
#include "support/HugePicture.h"

namespace {

using namespace foundation;
using testing::ElementsAre;

TEST(Url, FallsIntoItsParts) {
    const auto describe = [](const URL& url) {
        std::string text = std::to_string(url.port());
        for (const URL::Part& part : {url.scheme(), url.domain(), url.path(), url.query(), url.fragment(),
                                      url.dir(), url.fileName(), url.fileExtension()}) {
            text += '|' + part.value_or("-");
        }
        return text;
    };
    // The extension starts at the first dot of the file name, so "b.c.d" gives "b" and "c.d", and
    // the directory keeps its slash.
    EXPECT_EQ(describe("s://h:81/a/b.c.d?x=1#z"), "81|s|h|a/b.c.d|x=1|z|a/|b|c.d");
    // The fragment is cut at the last "#", whereas the query on the next line is cut at the first
    // "?".
    EXPECT_EQ(describe("a#b#c"), "-1|-|-|a#b|-|c||a#b|-");
    EXPECT_EQ(describe("x?y?z"), "-1|-|-|x|y?z|-||x|-");
    EXPECT_EQ(describe("s://h"), "-1|s|h||-|-|-||-");
    // Backslashes count as slashes, and a port that is no number reads as 0, unlike the -1 of a
    // missing one.
    EXPECT_EQ(describe("s:\\\\h:x\\f"), "0|s|h|f|-|-||f|-");
}

TEST(Url, JoinsWithExactlyOneSlash) {
    // Rows hold base, part and result. A part with its own scheme replaces the base, and the query
    // and fragment of a base stay behind the lengthened path.
    constexpr const char* kCases[][3] = {
        {"a/", "/c", "a/c"}, {"a", "c", "a/c"},       {"a", "\\c", "a/c"},
        {"", "c", "c"},      {"a", "t://x", "t://x"}, {"s://h:1/p?q=1#f", "c", "s://h:1/p/c?q=1#f"},
    };
    for (const auto& [base, part, joined] : kCases) EXPECT_EQ(URL::create(part, base).toString(), joined);
    EXPECT_EQ(URL("a/b.txt", {"c"}).fileExtension(), std::nullopt);
}

class DownloadTest : public testing::Test {
protected:
    // Encodes by way of a file that the next call overwrites. The bytes are read back before
    // returning, so earlier responses keep their own picture.
    static loopback::Response picture(int width, int height) {
        const rt::Path file = rt::storagePath("picture.png");
        rt::Bitmap(width, height, 0xFF336699).save(file);
        return {rt::readFile(file).value()};
    }

    // Records the delivered size as text such as "(74, 74)". A load that fails adds nothing, so a
    // missing entry is how failure shows.
    void loadAvatar(const std::string& path) {
        RscImageManager::getInstance().loadAvaIcon(
            server.url(path), [this](const rt::Ptr<rt::Texture>& texture) {
                heard.push_back(testing::PrintToString(std::pair(texture->width(), texture->height())));
            });
    }

    // Declared first, so it is built before the harness and destroyed after it.
    loopback::LoopbackServer server;
    support::Harness harness;
    std::vector<std::string> heard;
};

TEST_F(DownloadTest, TheChainKeepsANamesFirstPlaceAndWritesOnlyBareNames) {
    // Each path answers with its own name, so the content of a saved file tells which address it
    // came from.
    for (const char* path : {"/old", "/new", "/b"}) server.serve(path, {{path}});
    support::writeFile(rt::storagePath("a"), "stale");
    auto& chain = DynamicLoaderManager::getInstance();
    chain.addURL("a", server.url("/old"));
    // Only "b" is a bare name. The others would leave the storage folder, or name no file, and
    // they share the address of "b", so accepting one would show up as an extra "/b" request.
    for (const char* name : {"../x", "/tmp/x", "d\\x", "..", "", "b"}) chain.addURL(name, server.url("/b"));
    // Naming "a" again swaps its address but keeps its place in the queue: "/new" is fetched
    // before "/b", and "/old" is not fetched.
    chain.addURL("a", server.url("/new"));
    chain.loadNext();
    // Reading "b" inside the callback proves that the last file is on disk before completion is
    // announced.
    chain.setLoadedAllComplete(
        [&] { heard.push_back(rt::readFile(rt::storagePath("b")).value_or("not written")); });
    harness.awaitIo();
    EXPECT_THAT(server.requests(), ElementsAre("/new", "/b"));
    EXPECT_THAT(heard, ElementsAre("/b"));
    EXPECT_EQ(rt::readFile(rt::storagePath("a")), "/new");
}

TEST_F(DownloadTest, ALoaderReportsEachFileAndAFailureBeforeTheLast) {
    // The upper-case extension must still lead to a decoded picture.
    server.serve("/a.PNG", {picture(4, 4)});
    const auto loader = FileLoader::load({
        .urls = {server.url("/a.PNG"), server.url("/none.txt")},
        .callback =
            [&](const FileLoader& self) {
                heard.push_back(self.finished() ? "last" : "first");
                // Contents keep the order of the urls. The failed second file leaves its index
                // empty instead of shifting the others.
                EXPECT_TRUE(!self.finished() || (self.getContent(0)->picture && !self.getContent(1)));
            },
        .failedFun = [&] { heard.push_back("failure"); },
    });
    harness.awaitIo();
    EXPECT_THAT(heard, ElementsAre("first", "failure", "last"));
    EXPECT_EQ(loader->status(), FileLoader::STATUS_DESTROYED);
    EXPECT_TRUE(harness.logged("!![FileLoader Error] ioError," + server.url("/none.txt")));
    // Without urls the error status is set at once, before any I/O is pumped.
    EXPECT_EQ(FileLoader::load({})->status(), FileLoader::STATUS_INITERROR);
}

TEST_F(DownloadTest, AKeySharesOneFetchUntilItIsUnloaded) {
    // Successive requests get successive bodies, so hearing "two" means that a second fetch took
    // place.
    server.serve("/t.txt", {{"one"}, {"two"}});
    const auto load = [&] {
        FileLoader::load(
            {.urls = {server.url("/t.txt")},
             .callback = [&](const FileLoader& self) { heard.push_back(self.getContent(0)->bytes); },
             .generateKeys = true});
    };
    load();
    // Both loads start before any I/O runs and share one request. The third load hears the kept
    // "one", and after the unload the fourth has to fetch again.
    load();
    harness.awaitIo();
    load();
    FileLoader::unload({"t.txt"});
    load();
    harness.awaitIo();
    EXPECT_THAT(heard, ElementsAre("one", "one", "one", "two"));
}

TEST_F(DownloadTest, NarrowAvatarsAreStretchedAndAllAreCached) {
    // Width decides: 69 by 200 becomes 74 by 74, while 70 by 30 stays as it is despite its small
    // height.
    server.serve("/narrow", {picture(69, 200)});
    server.serve("/wide", {picture(70, 30)});
    for (const char* path : {"/narrow", "/wide"}) {
        loadAvatar(path);
        harness.awaitIo();
    }
    // No awaitIo() follows, so a cached avatar must be delivered before loadAvaIcon() returns,
    // already stretched.
    loadAvatar("/narrow");
    EXPECT_THAT(heard, ElementsAre("(74, 74)", "(70, 30)", "(74, 74)"));
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(DownloadTest, AnAvatarIsTriedFourTimes) {
    const loopback::Response error{"", 500};
    // Three errors use up three tries and the fourth gets the picture. "/none" fails four times
    // and is then given up without a callback.
    server.serve("/flaky", {error, error, error, picture(80, 80)});
    server.serve("/garbage", {{"no picture"}});
    for (const char* path : {"/flaky", "/none", "/garbage"}) loadAvatar(path);
    harness.awaitIo();
    EXPECT_THAT(heard, ElementsAre("(80, 80)"));
    EXPECT_EQ(server.requests("/none").size(), 4u);
    EXPECT_FALSE(RscImageManager::getInstance().getAvaIcon(server.url("/garbage")));
}

TEST_F(DownloadTest, APictureThatClaimsTooManyPixelsIsRefusedWithItsSize) {
    server.serve("/huge.gif", {{support::hugeGif()}});
    loadAvatar("/huge.gif");
    bool failed = false;
    FileLoader::load({.urls = {server.url("/huge.gif")}, .failedFun = [&] { failed = true; }});
    harness.awaitIo();
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_FALSE(RscImageManager::getInstance().getAvaIcon(server.url("/huge.gif")));
    EXPECT_TRUE(failed);
    // Both loaders report the same words. FileLoader puts them in parentheses, so substr(1) drops
    // the leading space to match "(claims".
    const std::string said = " claims 8192 × 8192 pixels";
    EXPECT_TRUE(harness.logged("[RscImageManager] " + server.url("/huge.gif") + said));
    EXPECT_TRUE(
        harness.logged("!![FileLoader Error] ioError," + server.url("/huge.gif") + " (" + said.substr(1)));
}

// Sends every id and type to one address, so that several classes are looked up in the same
// library file.
class ServedClasses : public RscClassManager {
public:
    std::string url;

private:
    std::string getUrlByIdType(const std::string&, int) override { return url; }
};

TEST_F(DownloadTest, ClassesComeTogetherOutOfLibraryFiles) {
    // The names are read from the bundled library itself. It must hold at least two armatures, or
    // at() throws below.
    const std::string package = rt::readFile(rt::applicationPath("assets/Bricks")).value();
    rt::ArmatureFactory contents;
    contents.parse("library", package);
    const std::vector<std::string> names = contents.armatureNames("library");
    server.serve("/library", {{package}});

    ServedClasses classes;
    classes.url = server.url("/library");
    // Always passes two types, so a list with one id triggers the length error. On success it
    // records the second id, provided both factories make an object.
    const auto ask = [&](const std::vector<std::string>& ids) {
        classes.getMultiTypeClasses(ids, {classes.TYPE_MAP, classes.TYPE_MAP},
                                    [&](const auto& got, const auto& made) {
                                        heard.push_back(made.at(0)() && made.at(1)() ? got.at(1) : "broken");
                                    });
    };
    ask({names.at(0), names.at(1)});
    ask({names.at(0), "Unknown"});
    ask({names.at(0)});
    // The good request and the unknown class finish independently, so the wait needs both signs.
    harness.awaitIo([&] { return !heard.empty() && harness.logged("ClassError"); });
    // The library is loaded by now and the answer comes without further waiting, in the order of
    // the ids asked for.
    ask({names.at(1), names.at(0)});
    EXPECT_THAT(heard, ElementsAre(names[1], names[0]));
    EXPECT_TRUE(harness.logged("LengthError : idArry's length = 1 typeArry's length = 2"));
    EXPECT_THAT(UUID::create(), testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
}

TEST_F(DownloadTest, GroupsLoadOneAfterTheOther) {
    server.serve("/file", {{"x"}});
    auto& loader = ResouceLoader::getInstance();
    for (const char* type :
         {"appendMap", "groupMap", "appendExplain", "groupExplain", "loadComplete", "listed"}) {
        loader.addEventListener(type, nullptr, [=, this] { heard.push_back(type); });
    }
    // The explain group is queued first, yet the map group loads first: the order of groups does
    // not follow the order of calls.
    loader.appendQMVExplainURL({"e"}, {server.url("/file")});
    loader.appendQMVByMapURL({"m"}, {server.url("/file")});
    // The map group is already filled, so this second list is dropped. Had it been taken,
    // "appendMap" would be heard more than once.
    loader.appendQMVByMapURL({"ignored", "too"}, {server.url("/file"), server.url("/file")});
    loader.start();
    harness.awaitIo([&] { return heard.size() == 5; });
    // A pushed list names its own event for each file and does not raise "loadComplete" again.
    loader.PushList({"l"}, {server.url("/file")}, {"listed"});
    harness.awaitIo();
    EXPECT_THAT(heard, ElementsAre("appendMap", "groupMap", "appendExplain", "groupExplain", "loadComplete",
                                   "listed"));
}

}  // namespace

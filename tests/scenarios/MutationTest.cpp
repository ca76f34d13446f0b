// Seeded damage to the files that the game reads: the save, level files and XML data files. Every round
// damages one file, starts the game over it and plays on to the map. For a long run by hand,
// QUILLMARSH_MUTATION_ROUNDS sets the rounds of each file (a few by default) and QUILLMARSH_MUTATION_SEED
// the first seed.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <cstdlib>
#include <map>
#include <random>
#include <sstream>

#include "app/Language.h"
#include "app/MainValue.h"
#include "app/load/LoadingManager.h"
#include "app/scene/GameController.h"
#include "data/DataManager.h"
#include "data/levels/LevelDataManager.h"
#include "data/save/SaveFormat.h"
#include "data/tables/InfoFile.h"
#include "foundation/FileUtil.h"
#include "ftue/FtueManager.h"
#include "ftue/step/StepFile.h"
#include "runtime/core/Application.h"
#include "runtime/core/Clock.h"
#include "runtime/store/SafeJson.h"
#include "shop/notice/NoWebShowAdsPanel.h"
#include "support/GameHarness.h"
#include "treasure/rules/Level.h"

namespace {

using rt::Json;
using Random = std::mt19937_64;
namespace fs = std::filesystem;

constexpr int kDefaultRounds = 6;
/// Starting, entering a level and a second one may each read the file once.
constexpr int kMostLinesOfARound = 3;
constexpr const char* kSaveFile = "Quillmarsh1.save";

int fromEnvironment(const char* name, int fallback) {
    const char* asked = std::getenv(name);
    return asked ? std::max(1, std::atoi(asked)) : fallback;
}

std::size_t below(Random& random, std::size_t count) {
    return count == 0 ? 0 : static_cast<std::size_t>(random() % count);
}

// ---- Damage ----

/// Flips, cuts, inserts and swaps a few bytes or runs of bytes.
std::string damageBytes(std::string bytes, Random& random) {
    for (std::size_t times = 1 + below(random, 3); times > 0; --times) {
        const std::size_t at = below(random, bytes.size() + 1);
        const std::size_t run = 1 + below(random, 48);
        switch (below(random, 5)) {
            case 0:
                if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ (1 << below(random, 8)));
                break;
            case 1:
                bytes.erase(at, run);
                break;
            case 2:
                bytes.resize(at);
                break;
            case 3: {
                std::string noise(run, '\0');
                for (char& byte : noise) byte = static_cast<char>(random());
                bytes.insert(at, noise);
                break;
            }
            default: {
                const std::size_t other = below(random, bytes.size() + 1);
                const std::size_t length = std::min({run, bytes.size() - std::max(at, other)});
                std::swap_ranges(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                 bytes.begin() + static_cast<std::ptrdiff_t>(at + length),
                                 bytes.begin() + static_cast<std::ptrdiff_t>(other));
            }
        }
    }
    return bytes;
}

/// Values of every type, out of range or out of place.
Json strangeValue(Random& random) {
    const Json values[] = {nullptr,
                           -1,
                           0,
                           2147483648LL,
                           -9'000'000'000'000LL,
                           1e300,
                           -2.5,
                           "",
                           "x",
                           "宝石",
                           "-7",
                           true,
                           Json::array(),
                           Json::object(),
                           Json::array({1, "a", nullptr})};
    return values[below(random, std::size(values))];
}

void collectPointers(const Json& value, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
    out.push_back(at);
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) collectPointers(member, at / key, out);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) collectPointers(value[i], at / i, out);
    }
}

/// Replaces, removes or copies one value anywhere in the tree.
std::string damageJson(const std::string& text, Random& random) {
    Json tree = Json::parse(text);
    std::vector<Json::json_pointer> pointers;
    collectPointers(tree, Json::json_pointer(), pointers);
    const Json::json_pointer target = pointers[1 + below(random, pointers.size() - 1)];
    Json& parent = tree[target.parent_pointer()];
    switch (below(random, 4)) {
        case 0:
            if (parent.is_object()) parent.erase(target.back());
            break;
        case 1:
            tree[target] = tree[pointers[below(random, pointers.size())]];
            break;
        default:
            tree[target] = strangeValue(random);
    }
    return tree.dump();
}

std::vector<pugi::xml_node> elementsOf(pugi::xml_document& document) {
    std::vector<pugi::xml_node> elements;
    struct Walker : pugi::xml_tree_walker {
        std::vector<pugi::xml_node>* found;
        bool for_each(pugi::xml_node& node) override {
            if (node.type() == pugi::node_element) found->push_back(node);
            return true;
        }
    } walker;
    walker.found = &elements;
    document.traverse(walker);
    return elements;
}

/// Changes or removes an attribute, or removes, copies or renames an element.
std::string damageXml(const std::string& text, Random& random) {
    pugi::xml_document document;
    document.load_string(text.c_str());
    const auto elements = elementsOf(document);
    pugi::xml_node element = elements[below(random, elements.size())];
    std::vector<pugi::xml_attribute> attributes(element.attributes_begin(), element.attributes_end());
    const char* values[] = {"", "-1", "x", "99999999999", "3.5", "宝", "0"};
    switch (below(random, 5)) {
        case 0:
            if (!attributes.empty())
                attributes[below(random, attributes.size())].set_value(
                    values[below(random, std::size(values))]);
            break;
        case 1:
            if (!attributes.empty()) element.remove_attribute(attributes[below(random, attributes.size())]);
            break;
        case 2:
            element.parent().remove_child(element);
            break;
        case 3:
            element.parent().insert_copy_after(element, element);
            break;
        default:
            element.set_name("zz");
    }
    std::ostringstream out;
    document.save(out);
    return out.str();
}

/// Damages the bytes in one round of two, the structure in the other.
template <std::string (*damageStructure)(const std::string&, Random&)>
std::string damage(const std::string& bytes, Random& random, int round) {
    return round % 2 ? damageBytes(bytes, random) : damageStructure(bytes, random);
}

// ---- Checks ----

using Leaves = std::map<std::string, Json>;

/// The values that are neither object nor array and whose container is the same in `other`, by path.
void collectLeaves(const Json& value, const Json::json_pointer& at, const Json& other, Leaves& out) {
    if (!other.contains(at)) return;
    const bool untouched = other[at] == value;
    for (const auto& [key, member] : value.items()) {
        const auto inner = value.is_array() ? at / std::stoul(key) : at / key;
        if (member.is_structured()) {
            collectLeaves(member, inner, other, out);
        } else if (untouched) {
            out.emplace(inner.to_string(), member);
        }
    }
}

/// What a run over `damaged` must keep of `before`: every value whose container the damage missed.
Leaves untouchedLeaves(const Json& before, const std::optional<Json>& damaged) {
    Leaves leaves;
    if (damaged) collectLeaves(before, Json::json_pointer(), *damaged, leaves);
    return leaves;
}

/// How a value may change when a touched date or time tells the game that a new day has begun.
enum class Renewal { None, MayRise, Any };

Renewal renewalOf(const Json::json_pointer& at) {
    struct Renewed {
        std::string_view key;
        Renewal renewal;
    };
    constexpr Renewed kByTheDay[] = {{"energy", Renewal::MayRise}, {"nextRecoverTime", Renewal::Any}};
    for (const auto& [key, renewal] : kByTheDay) {
        if (at.back() == key) return renewal;
    }
    return Renewal::None;
}

std::string shippedText(const fs::path& relative) {
    return rt::readFile(rt::Folders::findApplicationFolder("quillmarsh") / relative).value();
}

std::optional<Json> storedTree(const fs::path& file) {
    return rt::parseJsonObject(rt::readFile(file).value_or(""));
}

bool runsALevel() {
    return app::mainValue().CURRENT_SCENE == app::MainValue::GAME_SCENE &&
           !app::LoadingManager::getInstance().isGameLoading();
}

/// A game that each round starts over one damaged file.
class MutationTest : public testing::Test {
protected:
    static constexpr int kLevel = 3;

    void SetUp() override {
        game.toMap();
        game.quit();
    }

    /// Runs `round` once a seed, each time over the storage folder as the first run left it.
    template <class Round>
    void forEachSeed(Round round) {
        const int first = fromEnvironment("QUILLMARSH_MUTATION_SEED", 1);
        const int rounds = fromEnvironment("QUILLMARSH_MUTATION_ROUNDS", kDefaultRounds);
        const fs::path kept = storage().string() + ".kept";
        fs::remove_all(kept);
        fs::copy(storage(), kept, fs::copy_options::recursive);
        const auto restore = [&] {
            fs::remove_all(storage());
            fs::copy(kept, storage(), fs::copy_options::recursive);
        };
        for (int seed = first; seed < first + rounds && !HasFailure(); ++seed) {
            SCOPED_TRACE(seed);
            Random random(static_cast<std::uint64_t>(seed));
            logFrom = game.log().size();
            round(random, seed);
            quitAndRewind();
            shipped.reset();
            restore();
        }
    }

    /// The shipped copy of a file, damaged, for the next start only.
    void damageShipped(const fs::path& relative, const std::string& bytes) {
        shipped = std::make_unique<support::TempFolder>();
        support::mirrorWithout(rt::Folders::findApplicationFolder("quillmarsh"), shipped->path(), relative);
        support::writeFile(shipped->path() / relative, bytes);
    }

    /// Starts the game and taps through the title screen to the map.
    void startToMap() {
        game.start();
        startedAt = rt::wallMillis();
        EXPECT_TRUE(rt::Application::getInstance().failure().empty())
            << rt::Application::getInstance().failure();
        game.toMap();
        game.waitForNoPanel();
        EXPECT_EQ(app::mainValue().CURRENT_SCENE, app::MainValue::MAP_SCENE);
    }

    /// Ends the run and takes the wall clock back to its start, so that every round begins at one time.
    void quitAndRewind() {
        if (!game.running()) return;
        const auto spent = static_cast<double>(rt::wallMillis() - startedAt);
        game.quit();
        game.shiftWallClock(-spent / 1000);
    }

    /// Starts a level as the map does. True when it runs, false when it is refused and the map stays.
    bool enterLevel(int level) {
        auto& controller = app::GameController::getInstance();
        app::mainValue().setSELECTED_LEVEL(level);
        app::LoadingManager::getInstance().addGameLoading();
        controller.startLoadGameRes([&controller] { controller.enterGame(); });
        EXPECT_TRUE(game.advanceUntil([] {
            return !app::LoadingManager::getInstance().isGameLoading() &&
                   (runsALevel() || app::mainValue().CURRENT_SCENE == app::MainValue::MAP_SCENE);
        })) << "level "
            << level << " neither ran nor was refused";
        return runsALevel();
    }

    /// Requires a line that names the file when the game's own check refuses it, and no flood of them.
    void expectLogged(bool refused, std::string_view name) {
        std::string lines;
        int count = 0;
        for (auto line = game.log().begin() + static_cast<std::ptrdiff_t>(logFrom); line != game.log().end();
             ++line) {
            if (line->find(name) == std::string::npos) continue;
            lines += "\n  " + *line;
            ++count;
        }
        if (refused) {
            EXPECT_GE(count, 1) << name << " was refused without a word";
        }
        EXPECT_LE(count, kMostLinesOfARound) << lines;
    }

    fs::path storage() const { return game.folders().storage; }

    std::unique_ptr<support::TempFolder> shipped;
    support::GameHarness game{{.maxLevel = 12, .stars = 2, .gems = 40, .lives = 7, .items = {{139, 3}}},
                              {.launch = [this] {
                                  if (shipped) support::shippingFrom(shipped->path())();
                              }}};
    std::size_t logFrom = 0;
    std::int64_t startedAt = 0;
};

TEST_F(MutationTest, ADamagedSaveKeepsWhatTheDamageMissed) {
    const fs::path file = storage() / kSaveFile;
    const Json before = storedTree(file).value();
    // What a run over the sound save keeps of it; the rest changes at every start.
    startToMap();
    quitAndRewind();
    const Json steady = storedTree(file).value();
    support::writeFile(file, before.dump());

    forEachSeed([&](Random& random, int round) {
        const std::string damaged = damage<damageJson>(before.dump(), random, round);
        support::writeFile(file, damaged);
        startToMap();
        std::optional<Json> readable = rt::parseJsonObject(damaged);
        if (readable && !data::hasTheShapeOfASave(*readable)) readable.reset();  // as bad as broken bytes
        const data::User& user = data::user();
        if (!readable) {
            // The last good copy holds the whole player.
            EXPECT_EQ(user.getMaxLevel(), 12);
            EXPECT_EQ(user.getCurrentCash(), 40);
            EXPECT_EQ(user.getUserItemCount(139), 3);
            EXPECT_EQ(data::LevelDataManager::getInstence().getAllStars(), 11 * 2);
        }
        EXPECT_GE(user.getCurrentCash(), 0);
        EXPECT_GE(user.getLife(), 0);
        expectLogged(!readable, !readable ? kSaveFile : "[Storage]");
        quitAndRewind();
        const Json after = storedTree(file).value_or(Json::object());
        for (const auto& [path, value] : untouchedLeaves(before, readable)) {
            const Json::json_pointer at(path);
            if (!steady.contains(at) || steady[at] != value) continue;
            const Json kept = after.contains(at) ? after[at] : Json();
            switch (renewalOf(at)) {
                case Renewal::None:
                    EXPECT_EQ(kept, value) << path << " was lost";
                    break;
                case Renewal::MayRise:
                    EXPECT_TRUE(kept.is_number() && kept >= value)
                        << path << " fell from " << value << " to " << kept;
                    break;
                case Renewal::Any:
                    break;
            }
        }
    });
}

TEST_F(MutationTest, ADamagedLevelFileIsRefusedOrItsShippedCopyPlayed) {
    const std::string name = fmt::format("{}.json", kLevel);
    const std::string sound = shippedText(fs::path("Level") / name);
    for (const bool downloaded : {true, false}) {
        SCOPED_TRACE(downloaded ? "downloaded" : "shipped");
        forEachSeed([&](Random& random, int round) {
            const std::string damaged = damage<damageJson>(sound, random, round);
            if (downloaded) {
                support::writeFile(storage() / name, damaged);
            } else {
                damageShipped(fs::path("Level") / name, damaged);
            }
            std::string problem;
            const bool refused = !treasure::Level::parse(damaged, problem);
            startToMap();
            const bool ran = enterLevel(kLevel);
            expectLogged(refused, name);
            // A refused download gives way to the shipped copy; a refused shipped file leaves the map.
            EXPECT_EQ(ran, downloaded || !refused) << problem;
            if (!ran) {
                EXPECT_TRUE(enterLevel(kLevel + 1)) << "a sound level after a refused one";
            }
        });
    }
}

TEST_F(MutationTest, ADamagedDownloadedDataFileGivesWayToTheShippedOne) {
    struct Case {
        const char* name;
        std::string (*findProblem)(const pugi::xml_node&);
        std::function<bool()> readsTheShippedCopy;
    };
    startToMap();
    const std::string playLabel = app::Language::getLanguage("button_play");
    game.quit();
    const Case cases[] = {
        {"infos_enUS.xml", data::findInfoFileProblem,
         [&] { return app::Language::getLanguage("button_play") == playLabel; }},
        {"ftue.xml", ftue::findStepFileProblem,
         [] { return ftue::FtueManager::getInstance().haveFtueByLv(5); }},
    };
    // A text whose bytes are damaged, and let through, lacks the glyphs of its style and shows in the system
    // font.
    game.expectMissing("glyph for");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string sound = shippedText(fs::path("res/xml") / c.name);
        forEachSeed([&](Random& random, int round) {
            const std::string damaged = damage<damageXml>(sound, random, round);
            support::writeFile(storage() / c.name, damaged);
            const bool refused = !foundation::FileUtil::findXmlProblem(damaged, c.findProblem).empty();
            startToMap();
            expectLogged(refused, c.name);
            if (refused) {
                EXPECT_TRUE(c.readsTheShippedCopy());
            }
            EXPECT_TRUE(enterLevel(kLevel));
        });
    }
}

TEST_F(MutationTest, DamagedOfflineNoticesStillOpenTheAnnouncement) {
    const fs::path relative = "res/xml/notice.xml";
    const std::string sound = shippedText(relative);
    forEachSeed([&](Random& random, int round) {
        const std::string damaged = damage<damageXml>(sound, random, round);
        damageShipped(relative, damaged);
        startToMap();
        for (const char* button : {"button 23", "button 28"}) {
            game.tap(game.find(button));
            game.advance(0.5);
        }
        auto* window = game.waitForPanel<shop::NoWebShowAdsPanel>();
        ASSERT_TRUE(window);
        expectLogged(!foundation::FileUtil::findXmlProblem(damaged, {}).empty(), "notice.xml");
        game.tap(game.find("button 30", window));
        game.waitForNoPanel();
    });
}

}  // namespace

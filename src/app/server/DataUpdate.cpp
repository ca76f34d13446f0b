#include "app/server/DataUpdate.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/VQJ.h"
#include "app/scene/LevelFile.h"
#include "app/server/UpdateOffer.h"
#include "data/save/Storage.h"
#include "data/tables/InfoFile.h"
#include "foundation/FileUtil.h"
#include "foundation/download/DynamicLoaderManager.h"
#include "ftue/step/StepFile.h"
#include "meta/daily/DownNewVersionUI.h"
#include "runtime/core/Files.h"
#include "runtime/core/Log.h"
#include "treasure/rules/Level.h"

namespace app {
namespace {

using foundation::DynamicLoaderManager;

enum VersionPart { kApplication, kLevelCount, kRevision };

/// Bounds the queue, whatever count the server claims.
constexpr int kMostNewLevels = 2000;
// Each kind's bound is some 64 times its largest shipped file (2.9 KB of level, 16 KB of information, 7 KB of
// tutorial), so that a server's larger file, or one laid out with space, still fits.
constexpr std::size_t kMostLevelBytes = 256 << 10;
constexpr std::size_t kMostInfoBytes = 1 << 20;
constexpr std::size_t kMostTutorialBytes = 512 << 10;
/// What all downloaded files may take together, so that a server can never fill the disk and leave no room
/// for the save.
constexpr std::uintmax_t kMostDownloadedBytes = 64 << 20;
constexpr std::string_view kInfoFile = "infos_enUS.xml";
constexpr std::string_view kTutorialFile = "ftue.xml";
/// The reply comes before the 3-second fallback, so a server that trickles holds the title back until at
/// most 8 s after the splash.
constexpr double kLongestUpdateSeconds = 12;

std::string checkLevel(const std::string& bytes) {
    std::string problem;
    treasure::Level::parse(bytes, problem);
    return problem;
}

template <std::string (*findProblem)(const pugi::xml_node& root)>
std::string checkXml(const std::string& bytes) {
    return foundation::FileUtil::findXmlProblem(bytes, findProblem);
}

void queueFile(const std::string& name, std::string_view path, DynamicLoaderManager::Check check,
               std::size_t mostBytes) {
    DynamicLoaderManager::getInstance().addURL(name, DynamicLoaderManager::SERVER_URL().append(path),
                                               std::move(check), mostBytes);
}

void queueLevel(int level) {
    const std::string name = LevelFile::fileName(level);
    queueFile(name, fmt::format("{}{}", DynamicLoaderManager::LEVEL_JOSN_FILE, name), checkLevel,
              kMostLevelBytes);
}

/// Whether the storage folder's file of this name is one that an update writes.
bool isDownload(const std::string& name) {
    if (name == kInfoFile || name == kTutorialFile) return true;
    const std::string_view number = std::string_view(name).substr(0, name.find('.'));
    return !number.empty() && name.substr(number.size()) == ".json" &&
           std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

void queueNewerFiles(const VersionTriple& client, const UpdateOffer& offer) {
    const int newLevels = std::min(offer.version[kLevelCount] - client[kLevelCount], kMostNewLevels);
    for (int i = 1; i <= newLevels; ++i) queueLevel(client[kLevelCount] + i);
    if (offer.version[kRevision] <= client[kRevision]) return;
    queueFile(std::string(kInfoFile), DynamicLoaderManager::INFOS_XML_FILE,
              checkXml<data::findInfoFileProblem>, kMostInfoBytes);
    queueFile(std::string(kTutorialFile), DynamicLoaderManager::FTUE_XML_FILE,
              checkXml<ftue::findStepFileProblem>, kMostTutorialBytes);
    for (const int level : *offer.revisedLevels) queueLevel(level);
}

void storeVersions(const UpdateOffer& offer) {
    VQJ::setGameVersion(offer.version);
    if (offer.versionToStore)
        data::Storage::saveSystemData(data::DataConstValue::CURRENT_VERSION, *offer.versionToStore);
    if (!offer.openMaxLevel) return;
    mainValue().Sever_OPENMAXLEVEL = *offer.openMaxLevel;
    mainValue().Sever_OPENMAXMAP = *offer.openMaxLevel / MainValue::kLevelsPerMap;
    data::Storage::saveSystemData(data::DataConstValue::SEVER_OPEN_MAXLEVEL, *offer.openMaxLevel);
}

/// Opens, for this run, the levels up to `limit` whose files are there without a gap.
void openDownloadedLevels(int limit) {
    for (int& open = mainValue().GAME_OPENMAXLEVEL; open < limit; ++open) {
        if (!LevelFile::hasPlayableDownload(open + 1)) return;
    }
}

void offerNewApplication(const VersionTriple& version, const rt::Callback& done) {
    mainValue().game_hasnewVision = true;
    done();  // loads the texts that the prompt is made of
    meta::DownNewVersionUI::setVersionStr(fmt::format("{}.{}.{}", version[0], version[1], version[2]));
}

}  // namespace

void runDataUpdate(const rt::Json& block, const rt::Callback& done) {
    // A server leaves the block out, or empty, while there is nothing to update.
    if (block.is_null() || (block.is_structured() && block.empty())) return done();
    const VersionTriple client = VQJ::gameVersion();
    const auto offer = UpdateOffer::read(block);
    if (offer && offer->version[kApplication] > client[kApplication])
        return offerNewApplication(offer->version, done);
    if (offer && offer->version[kApplication] < client[kApplication]) return done();
    if (!offer || (offer->version[kRevision] > client[kRevision] && !offer->revisedLevels)) {
        rt::log("[Update] the server's update block is malformed; nothing is updated");
        return done();
    }

    auto& chain = DynamicLoaderManager::getInstance();
    queueNewerFiles(client, *offer);
    if (chain.isEmpty()) return done();
    const rt::Callback finish = [limit = offer->version[kLevelCount], done] {
        openDownloadedLevels(limit);
        done();
    };
    chain.setLoadedAllComplete(finish);
    chain.setLoadFail(finish);
    chain.giveUpAfter(kLongestUpdateSeconds);
    chain.setStorageBound(kMostDownloadedBytes, isDownload);
    chain.loadNext();
    storeVersions(*offer);
}

}  // namespace app

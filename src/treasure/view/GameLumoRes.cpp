/*
 * Works out which atlases and packages a level still lacks, queues them in the shared
 * AssetsManager, and joins each loaded atlas picture with its frame list before the caller is
 * told. The manager keeps what has been loaded, so the getters are lookups by name, and a later
 * load queues only what is absent by then. Picture and frame list of an atlas have to come from
 * the same source, downloaded or shipped, and buildAtlas chooses the list accordingly.
 */
#include "treasure/view/GameLumoRes.h"

#include "app/AssetsManager.h"
#include "data/DataManager.h"
#include "foundation/FileUtil.h"
#include "foundation/RscUrlManager.h"
#include "foundation/download/DynamicLoaderManager.h"
#include "runtime/core/Files.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "runtime/core/Timers.h"
#include "runtime/display/AssetQueue.h"
#include "runtime/display/TextureAtlas.h"

namespace treasure {
namespace {

using app::AssetsManager;

constexpr const char* kRegionAtlas = "region";
constexpr const char* kAtlases[] = {kRegionAtlas, "unit"};
constexpr const char* kPackages[] = {"items", "InGameUI", "Bricks", "ResultEffect"};
constexpr const char* kOrbPackage = "MagicCube";
constexpr int kLastLevelWithoutOrbs = 30;
constexpr double kCompletionDelay = 0.5;

rt::Path shippedFile(const std::string& atlas, const char* extension, const rt::Path& shippedFolder) {
    return rt::applicationPath(shippedFolder / (atlas + extension));
}

/// A file of an atlas: the downloaded copy, which only the region's can have, or the shipped one.
rt::Path atlasFile(const std::string& atlas, const char* extension, const rt::Path& shippedFolder) {
    const rt::Path stored =
        rt::storagePath(foundation::DynamicLoaderManager::REGION_AFT_FILE) / (atlas + extension);
    return atlas == kRegionAtlas && foundation::FileUtil::hasDownload(stored)
               ? stored
               : shippedFile(atlas, extension, shippedFolder);
}

/// What is still to load, each file with the shipped copy that stands in for a downloaded one.
std::vector<std::pair<std::string, std::string>> missingFiles() {
    const AssetsManager& assets = AssetsManager::getInstance();
    const std::string pictureFolder = foundation::RscUrlManager::getPlatformType() + "_res/gameRes";
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string atlas : kAtlases) {
        // Only the picture is queued here; buildAtlas reads the frame list once the picture has
        // arrived.
        if (assets.getTextureAtlas(atlas)) continue;
        const rt::Path picture = atlasFile(atlas, ".png", pictureFolder);
        const rt::Path shipped = shippedFile(atlas, ".png", pictureFolder);
        // Only a downloaded picture is paired with the shipped one, since a shipped picture could
        // stand in for nothing but itself.
        files.emplace_back(picture, picture == shipped ? "" : shipped.string());
    }
    const auto addPackage = [&](const std::string& package) {
        if (!assets.isLoaded(package)) files.emplace_back("assets/" + package, "");
    };
    for (const char* package : kPackages) addPackage(package);
    // A highest level of 30 still goes without the orbs; 31 loads them.
    if (data::user().getMaxLevel() > kLastLevelWithoutOrbs) addPackage(kOrbPackage);
    return files;
}

// Runs for both atlases after a load, even if just one was queued, so it passes over a name
// without a picture and one whose atlas is already there.
void buildAtlas(const std::string& name) {
    AssetsManager& assets = AssetsManager::getInstance();
    const rt::Ptr<rt::Texture> picture = assets.getTexture(name);
    if (!picture || assets.getTextureAtlas(name)) return;
    // A frame list fits its own picture alone.
    const rt::Path frameList =
        assets.tookStandIn(name) ? shippedFile(name, ".xml", "res/xml") : atlasFile(name, ".xml", "res/xml");
    if (auto atlas = rt::TextureAtlas::fromXml(
            picture, rt::readFile(frameList, rt::AssetQueue::kMostFileBytes).value_or(""))) {
        assets.addTextureAtlas(name, std::move(atlas));
    } else {
        rt::log("[GameLumoRes] {} is no frame list", frameList.string());
    }
    // The picture's own entry goes whether or not an atlas came of it. As missingFiles looks for
    // the atlas, one that failed is queued again by the next load.
    assets.removeTexture(name, false);
}

}  // namespace

GameLumoRes& GameLumoRes::Instance() {
    return rt::scoped<GameLumoRes>();
}

void GameLumoRes::startLoadGameRes(rt::Callback setComplete) {
    AssetsManager& assets = AssetsManager::getInstance();
    assets.purgeQueue();
    const auto files = missingFiles();
    // The callback then runs before this function returns, so a caller must have its own state
    // ready before it starts a load.
    if (files.empty()) {
        if (setComplete) setComplete();
        return;
    }
    for (const auto& [file, standIn] : files) assets.enqueue(file, standIn);
    assets.loadQueue(this, [this, setComplete = std::move(setComplete)](double ratio) {
        // The queue reports its progress here, and a ratio of 1 means that it is finished.
        if (ratio < 1) return;
        // The atlases come before the callback is scheduled, so that their frames can be found by
        // name when it runs.
        for (const char* atlas : kAtlases) buildAtlas(atlas);
        if (setComplete) rt::delayedCall(this, kCompletionDelay, setComplete);
    });
}

rt::Ptr<rt::Texture> GameLumoRes::getTexture(std::string_view name) const {
    return AssetsManager::getInstance().getTexture(name);
}

rt::Ptr<rt::Armature> GameLumoRes::getArmature(std::string_view name) const {
    return AssetsManager::getInstance().creatArmature(name);
}

rt::Ptr<rt::Armature> GameLumoRes::GetExploreEffect(int code) const {
    // Code 0 gives "BrickEft" without a number, and code 3 gives "BrickEft3".
    return getArmature(code == 0 ? "BrickEft" : fmt::format("BrickEft{}", code));
}

rt::Ptr<rt::Armature> GameLumoRes::getBasicBlock(int number) const {
    return getArmature(fmt::format("Brick{}", number));
}

}  // namespace treasure

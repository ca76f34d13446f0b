/*
 * Joins an asset queue, which loads files and keeps textures, to an armature factory, which the
 * queue feeds with package bytes. Armatures built here go straight onto the shared animation clock
 * and leave it when cleared. Those on the clear list are checked at each tick, before the clock
 * advances. Embedded pictures take another path: they are decoded on first request and cached in
 * scoped storage, apart from the queue.
 */
#include "app/AssetsManager.h"

#include <algorithm>
#include <map>

#include "foundation/LumoUtil.h"
#include "runtime/armature/Armature.h"
#include "runtime/armature/ArmatureClock.h"
#include "runtime/armature/ArmatureFactory.h"
#include "runtime/core/Files.h"
#include "runtime/core/Log.h"
#include "runtime/core/Timers.h"
#include "runtime/display/AssetQueue.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

namespace app {
namespace {

constexpr double kFirstLoadDelaySeconds = 0.2;

struct BitmapCache {
    std::map<std::string, rt::Bitmap> byName;
};

// A file that is missing or cannot be decoded is reported and yields an empty bitmap, so callers
// need no failure path.
rt::Bitmap readEmbedded(const std::string& name) {
    const std::string file = "embedded/" + name + ".png";
    auto bitmap = rt::Bitmap::decode(rt::readFile(rt::applicationPath(file)).value_or(""));
    if (!bitmap) rt::reportMissing("picture", file);
    return std::move(bitmap).value_or(rt::Bitmap());
}

}  // namespace

// The queue's handler holds its own pointer to the factory, so the factory lives at least as long
// as the handler. `factory_` must stay declared before `queue_`, since the handler copies it
// during construction.
AssetsManager::AssetsManager()
    : factory_(rt::make<rt::ArmatureFactory>()),
      queue_(
          rt::make<rt::AssetQueue>([factory = factory_](const std::string& name, const std::string& bytes) {
              return factory->parse(name, bytes);
          })) {
    queue_->setVerbose(true);
}

AssetsManager& AssetsManager::getInstance() {
    return rt::scoped<AssetsManager>();
}

void AssetsManager::startFirstLoad(const rt::Object* owner, rt::Callback callBack) {
    enqueue("assets/outgame1");
    enqueue("assets/outgame2");
    loadQueue(owner, [owner, callBack = std::move(callBack)](double ratio) {
        // The exact comparison relies on the queue ending on precisely 1; earlier ratios are
        // ignored. The callback then waits another 0.2 s.
        if (ratio == 1 && callBack) rt::delayedCall(owner, kFirstLoadDelaySeconds, callBack);
    });
}

void AssetsManager::enqueue(std::string path) {
    queue_->enqueue(std::move(path));
}

void AssetsManager::enqueue(std::string path, std::string standIn) {
    queue_->enqueue(std::move(path), std::move(standIn));
}

bool AssetsManager::tookStandIn(std::string_view name) const {
    return queue_->tookStandIn(name);
}

void AssetsManager::enqueue(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) enqueue(path);
}

void AssetsManager::loadQueue(const rt::Object* owner, std::function<void(double)> onProgress) {
    queue_->loadQueue(owner, std::move(onProgress));
}

void AssetsManager::purgeQueue() {
    queue_->purgeQueue();
}

rt::Ptr<rt::Texture> AssetsManager::getTexture(std::string_view name) const {
    return queue_->getTexture(name);
}

rt::Ptr<rt::TextureAtlas> AssetsManager::getTextureAtlas(std::string_view name) const {
    return queue_->getTextureAtlas(name);
}

void AssetsManager::addTexture(const std::string& name, rt::Ptr<rt::Texture> texture) {
    queue_->addTexture(name, std::move(texture));
}

void AssetsManager::addTextureAtlas(const std::string& name, rt::Ptr<rt::TextureAtlas> atlas) {
    queue_->addTextureAtlas(name, std::move(atlas));
}

void AssetsManager::removeTexture(const std::string& name, bool dispose) {
    queue_->removeTexture(name, dispose);
}

void AssetsManager::removeTextureAtlas(const std::string& name, bool dispose) {
    queue_->removeTextureAtlas(name, dispose);
}

rt::Ptr<rt::Armature> AssetsManager::creatArmature(std::string_view name) {
    auto armature = factory_->buildArmature(name);
    rt::ArmatureClock::getInstance().add(armature);
    return armature;
}

void AssetsManager::clearArmature(const rt::Ptr<rt::Armature>& armature) {
    // Lets an armature be cleared by hand while it still waits in the clear list: the later pass
    // finds it disposed and drops it.
    if (!armature || armature->disposed()) return;
    removeArmature(armature);
    foundation::LumoUtil::clearDisObj(armature->display());
    // Comes last, because the step before still needs the armature's display.
    armature->dispose();
}

void AssetsManager::removeArmature(const rt::Ptr<rt::Armature>& armature) {
    if (armature) rt::ArmatureClock::getInstance().remove(armature.get());
}

void AssetsManager::addNeedClearList(rt::Ptr<rt::Armature> armature) {
    if (armature) clearList_.push_back(std::move(armature));
}

bool AssetsManager::isLoaded(std::string_view dataName) const {
    return factory_->hasPackage(dataName);
}

bool AssetsManager::parseData(const std::string& bytes, const std::string& dataName) {
    return factory_->parse(dataName, bytes);
}

bool AssetsManager::parseData(const std::string& skeleton, const std::string& frameList,
                              const std::string& picture, const std::string& dataName,
                              const rt::Callback& callback) {
    if (!factory_->parse(dataName, skeleton, frameList, picture)) return false;
    // Posted, not called in place, and only after a successful parse; on failure the caller learns
    // of it from the return value alone.
    if (callback) rt::post(this, callback);
    return true;
}

void AssetsManager::removeData(const std::string& name) {
    factory_->remove(name);
}

rt::Ptr<rt::TextureAtlas> AssetsManager::getFactoryAtlas(const std::string& name) const {
    return factory_->getTextureAtlas(name);
}

const rt::Bitmap& AssetsManager::getBitmapData(const std::string& name) {
    // The entry is made before the file is read, so a failed read stays cached as an empty bitmap
    // and is neither retried nor reported again. Map entries do not move, so references handed out
    // earlier survive later insertions.
    const auto [entry, isNew] = rt::scoped<BitmapCache>().byName.try_emplace(name);
    if (isNew) entry->second = readEmbedded(name);
    return entry->second;
}

rt::Ptr<rt::Texture> AssetsManager::getBitmapTexture(const std::string& name) {
    return rt::Texture::fromBitmap(getBitmapData(name));
}

void AssetsManager::onWorldTimerRunHandler(double seconds) {
    // Takes the whole list and leaves the member empty, so that adding to it inside the loop
    // cannot upset the iteration. With A, B and C waiting and only B complete, B is cleared and A
    // and C go back in order.
    for (const auto& armature : std::exchange(clearList_, {})) {
        if (armature->isComplete() || armature->disposed()) {
            clearArmature(armature);
        } else {
            clearList_.push_back(armature);
        }
    }
    // Runs after the clearing, so a movement that completes in this advance is released at the
    // next tick.
    rt::ArmatureClock::getInstance().advance(seconds);
}

}  // namespace app

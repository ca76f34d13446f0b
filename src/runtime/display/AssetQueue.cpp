/*
 * Runs a load loop: `loadQueue` starts it, `loadNext` reads the front file from disk or fetches
 * it, `take` judges the result, and `reportProgress` posts the next `loadNext` until the queue is
 * empty. `loading_` keeps a single run going, and callers who arrive during it join `waiting_`. A
 * file that fails does not end the run. Finished textures and atlases sit in two maps, where a
 * single texture hides an atlas frame of the same name.
 */
#include "runtime/display/AssetQueue.h"

#include <utility>

#include "runtime/core/Files.h"
#include "runtime/core/Log.h"
#include "runtime/display/PictureSize.h"
#include "runtime/net/UrlLoader.h"

namespace rt {
namespace {

bool isPicture(const Path& path) {
    const Path extension = path.extension();
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg" || extension == ".gif";
}

template <class Map>
void removeFrom(Map& map, const std::string& name, bool dispose) {
    // Out of the map before `dispose` runs; the extracted entry keeps the object until this
    // function ends. An unknown name gives an empty entry.
    const auto entry = map.extract(name);
    if (entry && dispose) entry.mapped()->dispose();
}

}  // namespace

void AssetQueue::enqueue(std::string location, std::string standIn) {
    queued_.push_back({std::move(location), std::move(standIn)});
}

void AssetQueue::loadQueue(const Object* owner, Progress onProgress) {
    if (onProgress) waiting_.push_back(guard(owner, std::move(onProgress)));
    if (std::exchange(loading_, true)) return;
    loaded_ = 0;
    // Posted even when nothing is queued, so that progress 1 arrives by the same path as after a
    // real load.
    post(this, [this] { loadNext(); });
}

void AssetQueue::loadNext() {
    if (queued_.empty()) return reportProgress();
    Queued file = std::move(queued_.front());
    queued_.pop_front();
    if (verbose_) log("loading {}", file.location);
    if (!isWebAddress(file.location))
        return take(file, readFile(applicationPath(file.location), kMostFileBytes));
    // The callback holds its own copy of `file`, because the local one ends with this call.
    loadUrl(this, file.location, [this, file](const HttpResponse& response) {
        take(file, response.ok() ? std::optional(response.body) : std::nullopt);
    });
}

void AssetQueue::take(const Queued& file, std::optional<std::string> bytes) {
    // Folders are dropped: "a/hero.png" and "b/hero.png" are both "hero", and the later one
    // replaces the earlier.
    const std::string name = Path(file.location).stem().string();
    const bool read = bytes.has_value();
    // A picture too large is refused from its header, before any pixel is made.
    const auto tooLarge = read && isPicture(file.location) ? tooLargeClaim(*bytes) : std::nullopt;
    const bool stored = read && !tooLarge && store(file.location, std::move(*bytes));
    if (stored && file.isStandIn) standIns_.insert(name);
    if (stored && !file.isStandIn) standIns_.erase(name);
    const std::string damage = tooLarge.value_or("is damaged");
    if (!stored && !file.standIn.empty()) {
        log("{} {} and was not loaded; {} is used in its place", file.location,
            read ? damage : "is missing, unreadable or too large", file.standIn);
        // In its place in the queue and in the count.
        queued_.push_front({file.standIn, {}, true});
        return reportProgress();
    }
    if (!read) {
        reportMissing("file", file.location);
    } else if (!stored) {
        log("{} {} and was not loaded", file.location, damage);
    }
    ++loaded_;
    reportProgress();
}

bool AssetQueue::store(const std::string& location, std::string bytes) {
    const Path path = location;
    // Without a data handler a file that is no picture counts as not stored.
    if (!isPicture(path)) return onData_ && onData_(path.stem().string(), bytes);
    const Ptr<Texture> texture = Texture::fromBytes(std::move(bytes));
    addTexture(path.stem().string(), texture);
    return texture != nullptr;
}

void AssetQueue::reportProgress() {
    loading_ = !queued_.empty();
    if (loading_) post(this, [this] { loadNext(); });
    const double ratio = loading_ ? static_cast<double>(loaded_) / (loaded_ + numQueued()) : 1;
    // The loop walks a copy, or the list just taken out of `waiting_`, so a listener may call
    // `loadQueue` from here.
    for (const Progress& listener : loading_ ? waiting_ : std::exchange(waiting_, {})) listener(ratio);
}

void AssetQueue::addTexture(const std::string& name, Ptr<Texture> texture) {
    if (texture) textures_[name] = std::move(texture);
}

void AssetQueue::addTextureAtlas(const std::string& name, Ptr<TextureAtlas> atlas) {
    if (atlas) atlases_[name] = std::move(atlas);
}

Ptr<Texture> AssetQueue::getTexture(std::string_view name) const {
    if (const auto single = textures_.find(name); single != textures_.end()) return single->second;
    // Atlases are asked in the order of their names, and the first with such a frame wins.
    for (const auto& [atlasName, atlas] : atlases_) {
        if (auto frame = atlas->getTexture(name)) return frame;
    }
    return nullptr;
}

Ptr<TextureAtlas> AssetQueue::getTextureAtlas(std::string_view name) const {
    const auto found = atlases_.find(name);
    return found == atlases_.end() ? nullptr : found->second;
}

void AssetQueue::removeTexture(const std::string& name, bool dispose) {
    removeFrom(textures_, name, dispose);
}

void AssetQueue::removeTextureAtlas(const std::string& name, bool dispose) {
    removeFrom(atlases_, name, dispose);
}

}  // namespace rt

#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "runtime/core/Timers.h"
#include "runtime/display/TextureAtlas.h"
#include "runtime/net/Http.h"

namespace rt {

/// Loads files one at a time between frames, and keeps textures and atlases by name.
class AssetQueue : public Object {
public:
    /// Takes a loaded file that is no picture, by its base name. Returns false when it cannot use the bytes.
    using DataHandler = std::function<bool(const std::string& name, const std::string& bytes)>;
    using Progress = std::function<void(double ratio)>;

    /// Far above any picture or package that ships, and the bound of one that is fetched; a larger file is
    /// damage, and is not read into memory.
    static constexpr std::uintmax_t kMostFileBytes = HttpRequest::kMostBodyBytes;

    explicit AssetQueue(DataHandler onData = {}) : onData_(std::move(onData)) {}

    /// A path, absolute or in the application folder, or an http address. A picture becomes a texture under
    /// the file's base name. A file that is missing or damaged gives way to its `standIn`, when it has one,
    /// with one line.
    void enqueue(std::string location, std::string standIn = {});
    /// Whether what is known by this base name came from a stand-in.
    bool tookStandIn(std::string_view name) const { return standIns_.contains(name); }
    /// Forgets what is queued and not yet loading; those who wait still hear progress 1.
    void purgeQueue() { queued_.clear(); }
    int numQueued() const { return static_cast<int>(queued_.size()); }
    /// Loads everything queued. Progress is reported between frames and ends on exactly 1, also when files
    /// fail (they are logged) or nothing is queued.
    void loadQueue(const Object* owner, Progress onProgress);
    /// Logs each file as it is loaded.
    void setVerbose(bool verbose) { verbose_ = verbose; }

    void addTexture(const std::string& name, Ptr<Texture> texture);
    void addTextureAtlas(const std::string& name, Ptr<TextureAtlas> atlas);
    /// A single texture, else a frame of any atlas, else null.
    Ptr<Texture> getTexture(std::string_view name) const;
    Ptr<TextureAtlas> getTextureAtlas(std::string_view name) const;
    void removeTexture(const std::string& name, bool dispose = true);
    void removeTextureAtlas(const std::string& name, bool dispose = true);

private:
    struct Queued {
        std::string location;
        std::string standIn;
        bool isStandIn = false;
    };

    void loadNext();
    void take(const Queued& file, std::optional<std::string> bytes);
    bool store(const std::string& location, std::string bytes);
    void reportProgress();

    DataHandler onData_;
    std::deque<Queued> queued_;
    std::set<std::string, std::less<>> standIns_;
    std::vector<Progress> waiting_;
    int loaded_ = 0;
    bool loading_ = false;
    bool verbose_ = false;
    std::map<std::string, Ptr<Texture>, std::less<>> textures_;
    std::map<std::string, Ptr<TextureAtlas>, std::less<>> atlases_;
};

}  // namespace rt

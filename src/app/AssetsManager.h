#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Object.h"

namespace rt {
class Armature;
class ArmatureFactory;
class AssetQueue;
class Bitmap;
class Texture;
class TextureAtlas;
}  // namespace rt

namespace app {

/// Loads textures and animation packages, builds armatures, and advances them all.
class AssetsManager : public rt::Object {
public:
    AssetsManager();
    static AssetsManager& getInstance();

    /// Loads the packages of the title screen and the map, and calls back shortly afterwards.
    void startFirstLoad(const rt::Object* owner, rt::Callback callBack);

    /// Queues files of the application folder. A picture or a package is then known by its base name.
    void enqueue(std::string path);
    /// A file that gives way to its `standIn` when it is missing or damaged, with one line.
    void enqueue(std::string path, std::string standIn);
    /// Whether the picture or package of this name came from a stand-in.
    bool tookStandIn(std::string_view name) const;
    void enqueue(const std::vector<std::string>& paths);
    /// Progress ends on exactly 1, also when a file fails to load, which is logged.
    void loadQueue(const rt::Object* owner, std::function<void(double ratio)> onProgress);
    void purgeQueue();

    /// A single texture, else a frame of any atlas, else null.
    rt::Ptr<rt::Texture> getTexture(std::string_view name) const;
    rt::Ptr<rt::TextureAtlas> getTextureAtlas(std::string_view name) const;
    void addTexture(const std::string& name, rt::Ptr<rt::Texture> texture);
    void addTextureAtlas(const std::string& name, rt::Ptr<rt::TextureAtlas> atlas);
    void removeTexture(const std::string& name, bool dispose = true);
    void removeTextureAtlas(const std::string& name, bool dispose = true);

    /// A new armature, already on the animation clock; null when no loaded package has it.
    rt::Ptr<rt::Armature> creatArmature(std::string_view name);
    /// Takes an armature off the clock and the display, and disposes it. Null and repeats are harmless.
    void clearArmature(const rt::Ptr<rt::Armature>& armature);
    /// Only takes it off the clock.
    void removeArmature(const rt::Ptr<rt::Armature>& armature);
    /// Releases an armature once its movement has completed.
    void addNeedClearList(rt::Ptr<rt::Armature> armature);

    /// True for a package that the queue or `parseData` has registered.
    bool isLoaded(std::string_view dataName) const;
    /// Registers a package from the bytes of its file. False when they are no package.
    bool parseData(const std::string& bytes, const std::string& dataName);
    /// Registers a package from its parts, and calls back when it can be used.
    bool parseData(const std::string& skeleton, const std::string& frameList, const std::string& picture,
                   const std::string& dataName, const rt::Callback& callback = {});
    void removeData(const std::string& name);
    rt::ArmatureFactory& getLumoFactory() { return *factory_; }
    /// The atlas of a package, or null.
    rt::Ptr<rt::TextureAtlas> getFactoryAtlas(const std::string& name) const;

    /// An embedded picture, decoded once; empty when there is none.
    static const rt::Bitmap& getBitmapData(const std::string& name);
    /// A new texture of it.
    static rt::Ptr<rt::Texture> getBitmapTexture(const std::string& name);

    void onWorldTimerRunHandler(double seconds);

private:
    rt::Ptr<rt::ArmatureFactory> factory_;
    rt::Ptr<rt::AssetQueue> queue_;
    std::vector<rt::Ptr<rt::Armature>> clearList_;
};

}  // namespace app

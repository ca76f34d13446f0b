/*
 * Keeps the armature classes of loaded library files, by type and id. Map and cloud files of the
 * append events are registered by the listeners set up in the constructor, and requested files by
 * way of the base class, which calls `getLoadedQMVClass()`. Lookups only read this store and give
 * an empty class for what has not been loaded.
 */
#include "foundation/download/RscClassManager.h"

#include "foundation/RscUrlManager.h"
#include "foundation/download/ResouceLoader.h"
#include "runtime/armature/ArmatureFactory.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"

namespace foundation {
namespace {

// The armature to look for inside the library: a map scene file named 1001 must hold "map.1001",
// while cloud files all use one fixed name.
std::string className(const std::string& fileName, int type) {
    if (type == RscClassManager::TYPE_CLOUD) return "movieClip.Clouds";
    return type == RscClassManager::TYPE_MAPSCENE ? "map." + fileName : fileName;
}

}  // namespace

RscClassManager& RscClassManager::getInstance() {
    return rt::scoped<RscClassManager>();
}

RscClassManager::RscClassManager() {
    for (const auto& [eventType, classType] :
         {std::pair(RscEvent::APPEND_MAP, TYPE_MAP), std::pair(RscEvent::APPEND_CLOUD, TYPE_CLOUD)}) {
        ResouceLoader::getInstance().addEventListener<RscEvent>(
            eventType, this, [this, type = classType](RscEvent& event) {
                // These files bring no request record; the type is enough, since the file's name
                // serves as the id.
                if (event.params) getLoadedQMVClass(*event.params, {.type = type});
            });
    }
}

RscClass RscClassManager::getMapClassById(const std::string& id) {
    RscClass found = getClassByIdType(id, TYPE_MAP);
    if (!found) rt::log("[ RscClassManager ] ClassError : getMapClassById Error ! Id = {}", id);
    return found;
}

RscClass RscClassManager::getCloudClassById(const std::string& id) {
    RscClass found = getClassByIdType(id, TYPE_CLOUD);
    if (!found) rt::log("[ RscClassManager ] ClassError : getCloudClassById Error ! Id = {}", id);
    return found;
}

RscClass RscClassManager::getMapSceneClassById(const std::string& id) {
    return getClassByIdType(id, TYPE_MAPSCENE);
}

RscClass RscClassManager::getClassByIdType(const std::string& id, int type) {
    const auto found = classes_.find({type, id});
    return found == classes_.end() ? RscClass() : found->second;
}

// A map and its scene come from the same address but are stored as separate classes.
std::string RscClassManager::getUrlByIdType(const std::string& id, int type) {
    if (type == TYPE_MAP || type == TYPE_MAPSCENE) return RscUrlManager::getMapURL(id);
    return type == TYPE_GAMESOURCE ? RscUrlManager::getTreasureURL(id) : std::string();
}

RscClass RscClassManager::getLoadedQMVClass(const rt::Loader& loader, const LoadParams& params) {
    if (params.type == TYPE_GAMESOURCE) return {};
    const std::string name = className(loader.name, params.type);
    const auto library = rt::make<rt::ArmatureFactory>();
    if (!library->parse(loader.name, loader.rawContent) || !library->hasArmature(name)) return {};
    // Stored under the file's name, which has to equal the id asked for later. The class holds a
    // share of the library, so the armature data lives as long as any copy of it.
    return classes_[{params.type, loader.name}] = [library, name] { return library->buildArmature(name); };
}

}  // namespace foundation

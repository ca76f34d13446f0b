#pragma once

#include "foundation/download/RscClassBase.h"

namespace foundation {

/// The classes of the map, cloud, map-scene and game-source libraries.
class RscClassManager : public RscClassBase {
public:
    static constexpr int TYPE_MAP = 0;
    /// Has no file of its own: it is at hand once an "appendCloud" file has arrived.
    static constexpr int TYPE_CLOUD = 1;
    static constexpr int TYPE_MAPSCENE = 2;
    /// Its file is fetched, but holds no class.
    static constexpr int TYPE_GAMESOURCE = 3;

    static RscClassManager& getInstance();
    RscClassManager();

    /// Each is empty for a class that has not been loaded.
    RscClass getMapClassById(const std::string& id);
    RscClass getCloudClassById(const std::string& id);
    RscClass getMapSceneClassById(const std::string& id);

protected:
    RscClass getClassByIdType(const std::string& id, int type) override;
    std::string getUrlByIdType(const std::string& id, int type) override;
    RscClass getLoadedQMVClass(const rt::Loader& loader, const LoadParams& params) override;

private:
    /// By type and id.
    std::map<std::pair<int, std::string>, RscClass> classes_;
};

}  // namespace foundation

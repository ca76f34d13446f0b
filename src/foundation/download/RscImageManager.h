#pragma once

#include <functional>
#include <map>
#include <string>

#include "runtime/core/Object.h"
#include "runtime/display/Geometry.h"

namespace rt {
class Texture;
}

namespace foundation {

class RscEvent;

/// Friends' avatars: downloaded once, then kept for the run. The textures belong to the cache.
class RscImageManager : public rt::Object {
public:
    using Callback = std::function<void(const rt::Ptr<rt::Texture>&)>;

    static constexpr std::string_view TREASURE_ICON_HeadImage = "1";
    /// What a picture that is too narrow is stretched to.
    static constexpr rt::Rect kAvatarRect{0, 0, 74, 74};

    static RscImageManager& getInstance();
    RscImageManager();

    /// Calls back at once with a cached texture, else after the download; never for an address that is
    /// not http or https, or a download that fails. Wrap the callback in `rt::guard`.
    void loadAvaIcon(const std::string& url, Callback callBack = {});
    /// The cached texture, or null.
    rt::Ptr<rt::Texture> getAvaIcon(const std::string& url) const;

private:
    void onImageLoadComplete(RscEvent& event);

    std::map<std::string, rt::Ptr<rt::Texture>> avatars_;
};

}  // namespace foundation

#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace data {
class DataManager;
}
namespace ftue {
class FtueManager;
}
namespace online {
class MAClient;
}
namespace toolkit {
class AlertManager;
class EffectManager;
class IDooberFac;
class IFacFont;
class IMAUI;
class IOther;
class ISmallMapFac;
class ISound;
class TipsManager;
}  // namespace toolkit

namespace app {

class GameController;
class LoadingManager;
class MapManager;
class PanelManager;
class SceneManager;
class SoundManager;
class UIManager;

/// [application version, number of open levels, data revision]
using VersionTriple = std::array<int, 3>;

/// The registry: the managers and factories, the screen metrics, and the scene and level state.
class MainValue {
public:
    /// The design size.
    static constexpr int GAME_WIDTH = 640;
    static constexpr int GAME_HEIGHT = 960;
    /// The canvas of full-screen art: the widest and the tallest visible area that it covers.
    static constexpr int Game_MAX_Width = 768;
    static constexpr int Game_MAX_HEIGHT = 1136;
    static constexpr int GAME_SPCAE = 80;

    static constexpr std::string_view MAP_SCENE = "map_scene";
    static constexpr std::string_view GAME_SCENE = "game_scene";
    static constexpr std::string_view GAME_MODEL = "game_model";
    static constexpr std::string_view BLOCK_MODEL = "block_model";
    static constexpr std::string_view enUS = "enUS";
    static constexpr std::string_view deDE = "deDE";
    static constexpr std::string_view zhTW = "zhTW";

    static constexpr VersionTriple kBuiltInVersion = {100, 320, 1};
    static constexpr int kShippedLevels = kBuiltInVersion[1];
    /// What the two `..._OPENMAXMAP` limits count in; a region of the level map is twice as long.
    static constexpr int kLevelsPerMap = 10;

    /// Creates the factories, applies the stored version and limits, and creates the managers.
    void Init();

    /// The screen in design units: at least the design size, and larger on one axis.
    double visibleWidth() const { return Real_Screen_Width / Game_Scale; }
    double visibleHeight() const { return Real_Screen_Height / Game_Scale; }

    /// The level selected on the map or being played.
    int SELECTED_LEVEL() const { return selectedLevel_; }
    /// Selecting another level restarts the count of losses.
    void setSELECTED_LEVEL(int level) {
        if (level != selectedLevel_) GAME_LOSENUM = 0;
        selectedLevel_ = level;
    }

    // Null until `Init`; the application scope owns them.
    data::DataManager* mxDataManager = nullptr;
    SceneManager* mxSceneManager = nullptr;
    MapManager* mxMapManager = nullptr;
    UIManager* mxUIManager = nullptr;
    PanelManager* mxPanelManager = nullptr;
    toolkit::TipsManager* mxTipsManager = nullptr;
    toolkit::EffectManager* mxEffectManager = nullptr;
    LoadingManager* mxLoadingManager = nullptr;
    ftue::FtueManager* mxFTUEManager = nullptr;
    toolkit::AlertManager* mxAlertManager = nullptr;
    SoundManager* mxSoundManager = nullptr;
    GameController* mxTheGameController = nullptr;
    online::MAClient* myClent = nullptr;

    toolkit::IMAUI* UIFAC = nullptr;
    toolkit::IFacFont* FontFac = nullptr;
    toolkit::IOther* iOther = nullptr;
    toolkit::ISound* isound = nullptr;
    toolkit::IDooberFac* iDooberFac = nullptr;
    toolkit::ISmallMapFac* smallMapFac = nullptr;

    /// The screen in device pixels, and the scale that fits the design into it.
    int Real_Screen_Width = GAME_WIDTH;
    int Real_Screen_Height = GAME_HEIGHT;
    double Game_Scale = 1;

    /// Empty until the title screen's start button, and from a level's result until the map returns.
    std::string CURRENT_SCENE;
    std::string CURRENT_MODEL;
    int BLOCK_QUESTID = 0;
    int GAME_LOSENUM = 0;            ///< losses on the selected level
    bool GAME_HASNEWLEVEL = false;   ///< a won level's unlock is still to be applied
    bool game_hasnewVision = false;  ///< the server offers a newer application version
    bool GAME_SHOWSTARTPANEL = false;
    int CURRENT_MAPID = 0;  ///< the region of the highest unlocked level
    int TIMER_LIFE = 0;     ///< seconds to recover one life
    std::function<void()> BuyLifeCallBack;
    bool netAvailable = false;
    std::string Language_Sign{enUS};

    int GAME_OPENMAXLEVEL = kShippedLevels;
    int GAME_OPENMAXMAP = 0;
    int Sever_OPENMAXLEVEL = 0;
    int Sever_OPENMAXMAP = 0;

private:
    int selectedLevel_ = 0;
};

MainValue& mainValue();

}  // namespace app

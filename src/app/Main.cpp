/*
 * Runs the application from its first display to its exit. rootInited connects to the server,
 * opens the storage, creates the managers and then waits; init follows once, started by the
 * server's reply or by the timer. The end of the first asset load only raises a flag, which
 * checkFirstScreen polls each frame and acts on when the splash is over too. The handlers at the
 * end reach the managers through mainValue(), whose pointers are null until Init has run.
 */
#include "app/Main.h"

#include <nlohmann/json.hpp>

#include "app/AppDescriptor.h"
#include "app/AssetsManager.h"
#include "app/Language.h"
#include "app/MainValue.h"
#include "app/VQJ.h"
#include "app/WorldTimer.h"
#include "app/load/LoadingManager.h"
#include "app/load/Viderada.h"
#include "app/scene/GameController.h"
#include "app/scene/MapManager.h"
#include "app/scene/SceneManager.h"
#include "app/server/ServerReplies.h"
#include "app/sound/LocalNotification.h"
#include "app/sound/SoundManager.h"
#include "app/ui/UIManager.h"
#include "data/DataManager.h"
#include "data/save/LastGameInfo.h"
#include "data/save/Storage.h"
#include "foundation/DriverUtil.h"
#include "foundation/FileUtil.h"
#include "foundation/JsonFields.h"
#include "ftue/FtueManager.h"
#include "online/net/MAClient.h"
#include "online/net/MAEvent.h"
#include "online/net/MsgSender.h"
#include "online/pay/PayManager.h"
#include "online/stats/TKManager.h"
#include "runtime/core/Application.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "runtime/core/Timers.h"
#include "runtime/device/Alerts.h"
#include "runtime/device/BackgroundAudio.h"
#include "runtime/display/Stage.h"
#include "runtime/net/UrlMonitor.h"
#include "runtime/store/LocalStore.h"
#include "toolkit/layer/AlertManager.h"
#include "toolkit/layer/EffectManager.h"
#include "toolkit/layer/TipsManager.h"
#include "toolkit/tween/BtnTween.h"
#include "toolkit/tween/EFTTween.h"

namespace app {
namespace {

rt::LocalStore& theSave() {
    return rt::LocalStore::getLocal(std::string(data::Storage::SO_LOCAL));
}

// The label 退出 is the one that answers true and ends the game; 继续 changes nothing.
void offerToLeave(const rt::Alert& warning) {
    rt::Alerts::getInstance().show(nullptr, warning, [](bool leave) {
        if (leave) rt::Application::getInstance().exit();
    });
}

/// A second game would otherwise lose everything played in it without a word.
void warnIfSaveIsTaken() {
    if (theSave().heldElsewhere()) offerToLeave(Main::saveHeldElsewhereNotice());
}

/// Play goes on from memory when the save cannot be written, but not without the player knowing.
void warnWhenSaveFails(const rt::Object* owner) {
    theSave().whenUnwritable(rt::guard(owner, [] { offerToLeave(Main::saveUnwritableNotice()); }));
}

/// The file as the player finds it: from the installation's folder down, or by its name alone.
std::string shownName(const rt::Path& file) {
    // The paths are compared as text, without a look at the disk. With the application in
    // /games/app, /games/app/data/a.xml gives data/a.xml, while /tmp/a.xml gives ../../tmp/a.xml,
    // whose leading .. marks it as outside, so only a.xml is shown. Paths without a common root
    // give an empty result, which has to be ruled out before begin() is read.
    const rt::Path inside = file.lexically_relative(rt::service<rt::Folders>().application);
    const bool installed = !inside.empty() && *inside.begin() != "..";
    return (installed ? inside : file.filename()).generic_string();
}

/// Started from the desktop, the game has no other way to say why it ends. The name has a line of its own,
/// which it fits whole, and the reason in full goes to standard error.
void endForBrokenInstallation(const foundation::DataFileError& error) {
    rt::Application::getInstance().fail(error.what());
    const rt::Alert notice{"游戏无法启动",
                           "游戏的文件缺失或已损坏：\n" + shownName(error.file()) + "\n请重新安装游戏。", "",
                           "退出"};
    // The answer is ignored: closing the notice either way ends the game.
    rt::Alerts::getInstance().show(nullptr, notice, [](bool) { rt::Application::getInstance().exit(); });
}

// Called at start-up and at each return to the foreground, so the music setting is read afresh,
// and with music off the audio service is left alone.
void initBackgroundAudio() {
    if (mainValue().mxSoundManager->musicEnable()) rt::service<rt::BackgroundAudio>().init();
}

}  // namespace

rt::Alert Main::saveHeldElsewhereNotice() {
    return {"游戏已在运行", "游戏已在另一个窗口中运行，\n这个窗口的进度不会被保存。", "继续", "退出"};
}

rt::Alert Main::saveUnwritableNotice() {
    return {"无法保存进度", "存档没能写入，\n刚才的进度还没有保存。", "继续", "退出"};
}

Main& Main::instance() {
    return rt::scoped<Main>();
}

rt::Stage& Main::gameStage() {
    return rt::stage();
}

// The order matters. Storage must be ready before Init, which reads the stored version and limits;
// addLayers needs the managers that Init creates; and the clock starts after both, because its
// frames go straight to those managers.
void Main::rootInited() {
    listenToApplication();
    auto& client = rt::scoped<online::MAClient>();
    mainValue().myClent = &client;
    // Both listeners are in place before connect, so no answer can arrive unheard.
    client.addEventListener(online::MAEvent::onCommandResponse, this, &Main::onCommandResponseHandler);
    client.addEventListener(online::MAEvent::onCommandFailResponse, this,
                            &Main::onCommandResponseFailHandler);
    client.connect();

    AppDescriptor::init();
    data::Storage::init();
    mainValue().Init();
    addLayers();
    warnIfSaveIsTaken();
    warnWhenSaveFails(this);

    WorldTimer::getInstance().start(gameStage());
    rt::delayedCall(this, kServerWaitSeconds, [this] { onServerWaitOver(); });
    online::MsgSender::requestInfos(mainValue().mxDataManager->getNeedSaveToServerData());
}

void Main::onWorldTimeRunHandler(double seconds) {
    const MainValue& value = mainValue();
    value.mxTheGameController->onWorldTimerRunHandler(seconds);
    value.mxMapManager->onWorldTimerRunHandler(seconds);
    value.mxSceneManager->onWorldTimerRunHandler(seconds);
    value.mxUIManager->onWorldTimerRunHandler(seconds);
    value.mxLoadingManager->onWorldTimerRunHandler(seconds);
    value.mxTipsManager->onWorldTimerRunHandler(seconds);
    toolkit::EFTTween::getInstance().onWorldTimerRunHandler(seconds);
    AssetsManager::getInstance().onWorldTimerRunHandler(seconds);
    toolkit::BtnTween::onWorldTimeRunHandler(seconds);
    // Checked last, so initAllGame runs only after the managers above have had this frame.
    instance().checkFirstScreen();
}

void Main::watchNetwork() {
    networkMonitor_ = rt::make<rt::UrlMonitor>(online::MAClient::gatewayUrl(), this, [](bool available) {
        mainValue().netAvailable = available;
        rt::logLine(available ? "Internet is available" : "No internet connection available");
    });
    networkMonitor_->start();
}

void Main::addLayers() {
    const MainValue& value = mainValue();
    // Later children draw over earlier ones, so this order is the stacking order: the tips lie
    // over the other seven layers, the map under them.
    const std::initializer_list<rt::Node*> bottomToTop = {
        value.mxMapManager,     value.mxSceneManager, value.mxUIManager,   value.mxEffectManager,
        value.mxLoadingManager, value.mxAlertManager, value.mxFTUEManager, value.mxTipsManager};
    for (rt::Node* layer : bottomToTop) addChild(rt::share(layer));
}

void Main::onServerWaitOver() {
    if (hasNetReturn || hasInit) return;
    rt::log("3秒内没收到后台数据，当它没连上直接初始化游戏     hasNetReturn：{}", hasNetReturn);
    init();
}

void Main::onCommandResponseHandler(online::MAEvent& event) {
    rt::logLine("收到了一条消息");
    const rt::Json& reply = event.params;
    if (!reply.is_object()) return logIgnoredReply(reply, {});
    const std::string cmd = foundation::textField(reply, "cmd");

    GameController& controller = *mainValue().mxTheGameController;
    // Set before the reply is passed on, so that the controller has it at hand while it handles
    // this very reply. The call may also come after the timer has started the game; init then
    // returns at once.
    if (cmd == "getMobInfos") controller.updateVersionFun = rt::guard(this, [this] { init(); });
    controller.onMsgResponseHandler(cmd, reply);
}

void Main::init() {
    // The flag goes up before any work, so the timer and the reply cannot both load the game. It
    // stays up when the tables fail, so no second try follows.
    if (std::exchange(hasInit, true)) return;
    const MainValue& value = mainValue();
    try {
        value.mxDataManager->setXmlData();
        value.mxFTUEManager->init();
    } catch (const foundation::DataFileError& error) {
        // Only a broken installation gets here, and there is no game without its tables.
        return endForBrokenInstallation(error);
    }
    // The playing flag's life is owed unless the level comes back, so whether it can is settled first.
    GameController::dropUnplayableSnapshot();
    value.mxDataManager->initData();
    LocalNotification::getInstance();
    online::TKManager::Access();
    // Must come before addMainLoad: the title screen's constructor reads the last game to choose
    // the map page.
    data::LastGameInfo::loadDataFromStorage();

    initBackgroundAudio();
    value.mxSoundManager->playBackgroundMusic();
    // The callback only sets a flag, so even a load that ends at once cannot ask the title screen
    // to go on before addMainLoad has made it.
    AssetsManager::getInstance().startFirstLoad(this, [this] { firstScreenLoaded_ = true; });
    value.mxLoadingManager->addMainLoad();
    if (foundation::DriverUtil::isOnDriver()) online::PayManager::getInstance().init();
}

void Main::checkFirstScreen() {
    // Waits for the later of two events. Assets ready at second 5 wait for the splash to end at
    // second 7; assets ready at second 9 are acted on in the next frame. Lowering the flag makes
    // the rest run once.
    if (!firstScreenLoaded_ || !VQJ::showShanPingEnd()) return;
    firstScreenLoaded_ = false;
    mainValue().mxTheGameController->initAllGame();
    mainValue().mxLoadingManager->setMainOnComplete();
}

void Main::listenToApplication() {
    auto& application = rt::Application::getInstance();
    application.addEventListener(rt::Application::EXITING, this, &Main::onExiting);
    application.addEventListener(rt::Application::ACTIVATE, this, &Main::onActive);
    application.addEventListener(rt::Application::DEACTIVATE, this, &Main::onDeactive);
    application.addEventListener(rt::KeyEvent::KEY_DOWN, this, &Main::eMenuBarHandler);
}

void Main::onActive() {
    active_ = true;
    if (mainValue().CURRENT_SCENE == MainValue::MAP_SCENE) Viderada::promotion();
    initBackgroundAudio();
    LocalNotification::getInstance().cancelNotification(LocalNotification::RETURN_NOTIFICATION);
    mainValue().mxSoundManager->resume();
    online::TKManager::Access();
}

void Main::onDeactive() {
    active_ = false;
    mainValue().mxDataManager->upDataUData(data::DataManager::TIME);
    mainValue().mxSoundManager->pause();
    // Due one day after leaving, by the wall clock: leaving at 20:00 sets it for 20:00 the next
    // day, unless onActive cancels it first.
    LocalNotification::getInstance().sendLocalNotification(
        LocalNotification::RETURN_NOTIFICATION, "", Language::getLanguage("欢迎回来"),
        rt::wallMillis() + LocalNotification::kDayMillis, 1);
    online::TKManager::DeActive();
    mainValue().mxTheGameController->saveInterruptedLevel();
}

void Main::onExiting() {
    theSave().lastWrites();
    mainValue().mxTheGameController->saveInterruptedLevel();
}

void Main::eMenuBarHandler(rt::KeyEvent& event) {
    if (event.keyCode != rt::Key::BACK) return;
    // Keeps the platform's own reaction to the key from closing the game before the player has
    // answered.
    event.preventDefault();
    const rt::Alert question{Language::getLanguage("退出游戏"),
                             Language::getLanguage("当前进度会被自动保存，是否退出游戏？"), "取消", "确定"};
    rt::Alerts::getInstance().show(this, question, [this](bool confirmed) {
        if (!confirmed) return;
        onExiting();
        rt::Application::getInstance().exit();
    });
}

}  // namespace app

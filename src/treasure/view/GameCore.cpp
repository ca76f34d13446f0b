// Setting a level up and scrolling it; GameCoreInput.cpp has the touches.
#include "treasure/view/GameCore.h"

#include <nlohmann/json.hpp>

#include "app/MainValue.h"
#include "app/ui/PanelManager.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "runtime/display/Image.h"
#include "runtime/display/Texture.h"
#include "runtime/tween/Tween.h"
#include "treasure/rules/Boosters.h"
#include "treasure/view/BoardGeometry.h"
#include "treasure/view/GameBackground.h"
#include "treasure/view/GameCoreEffect.h"
#include "treasure/view/GameForeground.h"
#include "treasure/view/GameView.h"

namespace treasure {
namespace {

constexpr int kSeeds = 999;
constexpr double kSlideSecondsPerLine = 0.15;
constexpr double kResumedStartDelay = 0.01;
/// What the shown area leaves below the window: the whole rail fits, under a glimpse of the next line.
constexpr double kEndLineHeight = 10;

struct State {
    bool isLastGame = false;
};

// The clip is in the board's own coordinates, so it moves against the board: at position -200 the
// window's top is at 200 and the area starts at 190.
rt::Rect shownArea(double position) {
    return {-kFrameMargin, -position - kFrameMargin, kShownWidth, kShownHeight};
}

}  // namespace

// Layers are added from the bottom up. The effect layer also keeps references to the board and the
// view, so both members must be declared before it.
GameCore::GameCore(ILevelScreen& screen)
    : screen_(screen),
      background_(add<GameBackground>()),
      view_(add<GameView>(engine_, events_)),
      endLine_(add<rt::Sprite>()),
      foreground_(add<GameForeground>()),
      effect_(add<GameCoreEffect>(engine_.board(), *view_)) {
    setClipRect(shownArea(0));
}

bool& GameCore::isLastGame() {
    return rt::scoped<State>().isLastGame;
}

rt::Json GameCore::TraceJson() const {
    return engine_.trace() ? engine_.trace()->Json() : rt::Json();
}

int GameCore::getConverColor(int code) {
    return view_->getConverColor(code);
}

void GameCore::removeUnit(const UnitPtr& unit) {
    if (unit) host_.showErased(unit);
}

bool GameCore::hasUseFor(int boosterId) {
    return treasure::hasUseFor(engine_, boosterId);
}

void GameCore::onWorldTimerRunHandler(double) {
    if (!stopped_) view_->onUpdate();
}

// Old layers and timers go first, and the engine gets the map before the view is filled.
// startSlide comes last because it may raise onGameStart at once, and listeners then find the
// board complete.
void GameCore::SetMap(const Level& level) {
    clearLayers();
    rt::logLine(rt::Json(level.data).dump());
    engine_.SetMap(std::make_shared<const Level>(level), static_cast<int>(rt::random() * kSeeds));
    view_->init();
    background_->Draw(level.data);
    foreground_->Draw(level.foreground);
    startSlide();
}

void GameCore::Clear() {
    engine_.Clear();
    clearLayers();
    // Keeps the world timer from updating the view until init() resets the flag.
    stopped_ = true;
}

void GameCore::clearLayers() {
    // A start still pending from the previous level would otherwise raise onGameStart on the new
    // one. The tweens are likewise stopped before y is reset, or they would move it again.
    start_.cancel();
    rt::killTweensOf(this);
    if (y() != 0) setY(0);
    highlight_.reset();
    background_->Clear();
    view_->Clear();
    endLine_->removeChildren();
    foreground_->Clear();
}

void GameCore::startSlide() {
    const int linesBelow = MapData().Line() - DefaultScreenLine;
    if (linesBelow <= 0) {
        onGameStart();
    } else if (isLastGame()) {
        // Called even if y is 0 already, since setY also tells the listeners the new map's height
        // and draws the end line if the window rests there.
        setY(0);
        start_ = rt::delayedCall(this, kResumedStartDelay, [this] { onGameStart(); });
    } else {
        // The board slides from its last lines to its top. With 4 lines below the window it starts
        // at -4 * BlockHeight and takes 0.6 seconds.
        const double seconds = linesBelow * kSlideSecondsPerLine;
        rt::tweenFrom(this, seconds).y(-linesBelow * BlockHeight).ease(rt::ease::sineInOut);
        // Not the tween's own completion, which a scroll would take away.
        start_ = rt::delayedCall(this, seconds, [this] { onGameStart(); });
    }
    app::PanelManager* panels = app::mainValue().mxPanelManager;
    if (panels && !isLastGame()) panels->addVinesPanel();
}

void GameCore::onGameStart() {
    events_.raise(&IGameCoreEvent::onGameStart, MapData().Line());
    view_->HideBlock();
}

// The target comes from StartLine(), not from lines, so the board data must already hold its new
// window: a StartLine() of 3 gives y = -3 * BlockHeight.
void GameCore::moveDownPosition(int lines, double seconds) {
    events_.raise(&IGameCoreEvent::onMoveDown, lines);
    rt::tween(this, seconds).y(-BlockHeight * MapData().StartLine());
}

void GameCore::setY(double y) {
    Window::setY(y);
    events_.raise(&IGameCoreEvent::onChangeY, static_cast<int>(-y), MapData().Line() * BlockHeight);
    setClipRect(shownArea(y));
    // The strip goes on every change and returns only where y equals the resting position exactly,
    // so it is absent while the board is between lines.
    endLine_->removeChildren();
    if (y == -BlockHeight * MapData().StartLine()) drawEndLine();
}

void GameCore::drawEndLine() {
    const UnitLine* below = MapData().getTargetLine(MapData().EndLine());
    if (!below) return;
    std::vector<int> open;
    for (int row = 0; row < DefaultScreenRow; ++row) {
        const Unit* unit = (*below)[row].get();
        // A gap is framed like a wall, so a line under it would stick out of the board.
        if (!unit || !IsWallType(unit->RealType())) open.push_back(row);
    }
    // One strip spans the first to the last open row, walls between them included: open rows 2, 3
    // and 6 give a strip over rows 2 to 6.
    if (open.empty()) return;
    const auto strip = rt::Texture::fromBitmap(background_->drawEndLine(open.front(), open.back()));
    const auto image = endLine_->add<rt::Image>(strip);
    image->setPosition(-GameBackground::kEndLineOverhang, MapData().EndLine() * BlockHeight + 1);
    image->setHeight(kEndLineHeight);
}

}  // namespace treasure

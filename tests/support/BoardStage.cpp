/*
 * Puts the board engine on the stage without the level screen around it and steps it from the
 * frame event. The constructor loads the resources and builds the scene, show() lays out a level,
 * tapCell() makes a move, and finishTurn() waits for its end.
 */
#include "support/BoardStage.h"

#include "app/AssetsManager.h"
#include "app/scene/SceneManager.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "treasure/view/BoardGeometry.h"
#include "treasure/view/GameLumoRes.h"
#include "treasure/view/GameView.h"

namespace support {
namespace {

constexpr double kBoardScale = 640.0 / 610;
constexpr rt::Point kBoardOrigin{8, 213};
constexpr std::uint32_t kBackdropColour = 0x4FA8A0;

}  // namespace

BoardStage::BoardStage(HarnessOptions options) : Harness(std::move(options)) {
    auto& assets = app::AssetsManager::getInstance();
    bool loaded = false;
    // The callback sets a local flag, so the constructor waits here until loading is done and only
    // then creates the core.
    treasure::GameLumoRes::Instance().startLoadGameRes([&] { loaded = true; });
    assets.enqueue("assets/MagicCube");
    advanceUntil([&] { return loaded; });

    const auto scene = rt::stage().addChild(rt::share(&app::SceneManager::getInstance()));
    scene->add<rt::Quad>(rt::stage().stageWidth(), rt::stage().stageHeight(), kBackdropColour);
    const auto holder = scene->add<rt::Sprite>();
    holder->setScale(kBoardScale);
    holder->setPosition(kBoardOrigin);
    core_ = holder->add<treasure::GameCore>(static_cast<treasure::ILevelScreen&>(*this));

    rt::stage().addEventListener(rt::Event::ENTER_FRAME, core_.get(), [this, &assets, owed = 0]() mutable {
        // Carries the remainder from frame to frame so the engine keeps its own rate: at 30 steps
        // against 60 frames, say, it would step on every second frame.
        owed += treasure::DefaultFPS;
        for (; owed >= rt::Stage::kFrameRate; owed -= rt::Stage::kFrameRate) core_->onWorldTimerRunHandler(0);
        assets.onWorldTimerRunHandler(1.0 / rt::Stage::kFrameRate);
    });
}

BoardStage::~BoardStage() {
    // The scene belongs to a singleton that outlives this object, so the core is taken out of it
    // explicitly.
    core_->removeFromParent();
}

void BoardStage::show(const treasure::Level& level, bool shuffleColours) {
    // Set before the map is laid out. A fixed order keeps the level's own colours, and an empty
    // value leaves them to be shuffled.
    treasure::GameView::randomArray() = shuffleColours ? std::nullopt : std::optional(treasure::kColours);
    core_->init();
    core_->SetMap(level);
    advanceUntil([&] { return !rt::isTweening(core_.get()); });
    frames(2);
}

rt::Point BoardStage::at(treasure::Cell cell) const {
    return core_->localToGlobal(treasure::centerOf(cell));
}

void BoardStage::tapCell(treasure::Cell cell, int booster) {
    if (booster != 0) core_->setCurrentUseItem(treasure::GameItem(booster));
    // Keys and pliers act at once and ignore the cell. Other boosters wait for the tap that names
    // their target.
    treasure::IsKeyOrPliersType(booster) ? core_->eraseRightNow() : tap(at(cell));
}

bool BoardStage::finishTurn() {
    const treasure::GameView& view = core_->View();
    return advanceUntil(
        [&] {
            // The rules can finish before the picture does, so leaving pieces and running tweens
            // are awaited too. The result is false if the limit of 120 runs out first.
            return !core_->rules().isTurnRunning() && !view.hasLeavingPieces() &&
                   !rt::isTweening(core_.get()) &&
                   std::ranges::none_of(view.pieces().children(),
                                        [](const auto& node) { return rt::isTweening(node.get()); });
        },
        120);
}

}  // namespace support

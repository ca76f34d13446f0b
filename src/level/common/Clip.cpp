/*
 * Wraps an armature and keeps at most one callback for the movement in progress. Both the
 * armature's COMPLETE event and the fallback for a failed play end in onComplete.
 */
#include "level/common/Clip.h"

#include <utility>

#include "app/AssetsManager.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Timers.h"

namespace level {

Clip::Clip(std::string_view armature) : armature_(app::AssetsManager::getInstance().creatArmature(armature)) {
    setTouchable(false);
    setName(std::string(armature));
    if (!armature_) return;
    addChild(armature_->display());
    armature_->addEventListener(rt::Event::COMPLETE, this, &Clip::onComplete);
}

Clip::~Clip() {
    if (armature_) armature_->dispose();
}

void Clip::play(std::string_view movement, rt::Callback done) {
    done_ = std::move(done);
    // The completion is posted, so the callback does not run inside play while the caller is still
    // at work.
    if (!armature_ || !armature_->play(movement, {.fadeIn = 0, .plays = 1}))
        rt::post(this, [this] { onComplete(); });
}

void Clip::loop(std::string_view movement) {
    done_ = {};
    if (armature_) armature_->play(movement, {.plays = rt::Playback::kLoop});
}

void Clip::hold(std::string_view movement, double share) {
    done_ = {};
    if (!armature_ || !armature_->play(movement, {.fadeIn = 0, .plays = 1})) return;
    // With a total time of 2 and a share of 0.25 this seeks to 0.5.
    armature_->seek(share * armature_->totalTime());
    armature_->stop();
}

void Clip::onComplete() {
    // The member is emptied before the call, because the callback may start another movement with
    // a callback of its own, which must not be wiped.
    if (const auto done = std::exchange(done_, {})) done();
}

}  // namespace level

/*
 * Records the children's drawing once and replays it while flattened. The recording is made at the
 * first paint after flatten, so changes made in between still show.
 */
#include "runtime/display/Sprite.h"

#include "runtime/display/Painter.h"

namespace rt {

void Sprite::flatten() {
    flattened_ = true;
    frozen_.reset();
}

void Sprite::unflatten() {
    flattened_ = false;
    frozen_.reset();
}

void Sprite::dispose() {
    unflatten();
    Container::dispose();
}

void Sprite::paint(Painter& painter, const PaintState& state) const {
    if (!flattened_) return Container::paint(painter, state);
    if (!frozen_) {
        frozen_ = make<std::vector<Stamp>>();
        Painter recorder(*frozen_);
        Container::paint(recorder, {});
    }
    painter.replay(*frozen_, state);
}

}  // namespace rt

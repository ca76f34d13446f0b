#pragma once

#include <string_view>

#include "runtime/display/Sprite.h"

namespace rt {
class Armature;
}

namespace level {

/// A node that shows an armature for as long as it lives, and takes no touches. An armature that cannot be
/// built shows nothing and completes every movement at once, so that no flow waits for it in vain.
class Clip : public rt::Sprite {
public:
    explicit Clip(std::string_view armature);
    ~Clip() override;

    /// Plays a movement once. `done` is dropped when another movement starts first.
    void play(std::string_view movement, rt::Callback done = {});
    void loop(std::string_view movement);
    /// Stands still at a share, 0 to 1, of a movement.
    void hold(std::string_view movement, double share = 0);

private:
    void onComplete();

    rt::Ptr<rt::Armature> armature_;
    rt::Callback done_;
};

}  // namespace level

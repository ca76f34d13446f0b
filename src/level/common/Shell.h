#pragma once

#include <span>

#include "app/sound/SoundManager.h"
#include "ftue/Ending.h"

// What the displays of a level ask of the game around them.
namespace level {

using Sound = app::SoundManager;

void playSound(Sound::Effect effect);

/// The number of the level being played.
int runningLevel();
/// Whether a level is the last of its region.
bool endsRegion(int level);

void setTopBarTouchable(bool touchable);

/// Opens the gem shop over whatever shows, and calls back when it has closed.
void openGemShop(rt::Callback onClosed);

/// A step of the tutorial, on its level.
struct TutorialStep {
    int level;
    int step;
};

/// The id of the tutorial step on screen; 0 for none.
int showingStep();
void endShowingStep();
/// Ends the step on screen if it is one of these.
void endShowingStep(std::span<const TutorialStep> steps, ftue::Ending ending = ftue::Ending::Done);

}  // namespace level

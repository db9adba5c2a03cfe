// The openings of the boss stages: what happens between the fade-in and the moment the player
// gets the controls. The level-run controller runs them as its routines IntroBossFly and
// IntroBossWolf when the fade-in of "BossFly" or "BossWolf" ends; each ends with
// MainEventsLog::GetControl(). A routine dies with the controller's object, so the reference it
// holds never outlives it.
#pragma once

#include "engine/core/Routine.h"

namespace game {

class MainEventsLog;
class NinjaMovementScript;

namespace BossStageIntro {

// The flying boss lands: after 1 s of real time the camera shakes (1 s, magnitude 0.15) and the
// ninja leaps back from the landing (faces left, runs left and jumps); 1 s later he stops and
// turns to face the boss; the player gets the controls 3.5 s after that.
ln::Routine Fly(MainEventsLog& level);

// The wolf's entrance plays on its own: the controls come back after 2.8 s of game time.
ln::Routine Wolf(MainEventsLog& level);

// Turns the ninja as he turns himself: PlayerLooksRight and the sprite root's mirror.
void FaceNinja(NinjaMovementScript& ninja, bool right);

}  // namespace BossStageIntro
}  // namespace game

// Player settings the engine keeps in the profile:
//   "Settings.CameraShake"       float 0..1, default 1: the game's camera shake multiplies its
//                                strength by this (0 turns it off for players who get motion sick)
//   "Settings.PauseOnFocusLoss"  int 0/1, default 1: pause when the window loses focus or the
//                                app goes to the background (Application's pause listeners fire)
// Setters write the profile; the caller saves it (Prefs::Save) like any other change.
#pragma once

namespace ln {

class Settings {
public:
    static float cameraShake();
    static void SetCameraShake(float scale);
    static bool pauseOnFocusLoss();
    static void SetPauseOnFocusLoss(bool on);
};

}  // namespace ln

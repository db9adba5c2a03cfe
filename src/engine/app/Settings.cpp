/*
 * Maps each player setting to a fixed profile key, clamping the shake strength on reading as well
 * as writing, so an out-of-range stored value still comes back within 0..1.
 */
#include "engine/app/Settings.h"

#include "engine/core/Math.h"
#include "engine/prefs/Prefs.h"

namespace ln {

float Settings::cameraShake() { return Mathf::Clamp01(Prefs::GetFloat("Settings.CameraShake", 1.0f)); }
void Settings::SetCameraShake(float scale) { Prefs::SetFloat("Settings.CameraShake", Mathf::Clamp01(scale)); }
bool Settings::pauseOnFocusLoss() { return Prefs::GetInt("Settings.PauseOnFocusLoss", 1) != 0; }
void Settings::SetPauseOnFocusLoss(bool on) { Prefs::SetInt("Settings.PauseOnFocusLoss", on ? 1 : 0); }

}  // namespace ln

/*
 * Quits the game on a completed click after logging logLine_; if recordsAnswer_ is set it first
 * saves "Rated" as 1, which makes Quit skip its rating board on later runs.
 */
#include "game/lobby/RateButton.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"

namespace game {

LN_DEFINE_TYPE(RateButton)

void RateButton::Describe(ln::TypeBuilder<RateButton>&) {}

void RateButton::Press() {
    SetPressed(true);
    Tint(ColorON);
    PlayClick();
}

void RateButton::Release() {
    Tint(ColorOFF);
    if (!pressed()) return;
    SetPressed(false);
    ln::Log::Line(logLine_);
    if (recordsAnswer_) {
        ln::Prefs::SetInt("Rated", 1);
        ln::Prefs::Save();
    }
    ln::Application::Quit();
}

}  // namespace game

/*
 * Decides on a completed click whether to quit or to show the rating board, using a counter kept
 * in the prefs so that it carries over between runs. Start loads the values that Release tests.
 */
#include "game/lobby/Quit.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"

namespace game {

LN_DEFINE_TYPE(Quit)

void Quit::Describe(ln::TypeBuilder<Quit>& t) {
    t.Field("rate", &Quit::rate)
        .Field("rated", &Quit::rated)
        .Field("tx", &Quit::tx)
        .Field("bang", &Quit::bang)
        .Field("Vec3", &Quit::Vec3);
}

void Quit::Start() {
    if (!ln::Prefs::HasKey("Rate")) {
        rate = 0;
        rated = 0;
        tx = 1;
        ln::Prefs::SetInt("Rate", 0);
        ln::Prefs::SetInt("Rated", 0);
        ln::Prefs::SetInt("Tanxuat", 1);
    } else {
        rate = ln::Prefs::GetInt("Rate");
        rated = ln::Prefs::GetInt("Rated");
        tx = ln::Prefs::GetInt("Tanxuat");
    }
}

void Quit::Press() {
    SetPressed(true);
    Tint(ColorON);
    PlayClick();
}

void Quit::Release() {
    Tint(ColorOFF);
    // Without a Press before it, a release only restores the tint.
    if (!pressed()) return;
    SetPressed(false);
    ln::Log::Line("Quit");
    if (rated == 0 && ln::Prefs::HasKey("5") && ln::Prefs::GetInt("5") > 0) {
        // With tx at 1 and rate at 0, two releases quit and raise rate to 1 and then 2; the third
        // finds 1 < 2, resets the count and moves the board in.
        if (tx < rate) {
            rate = 0;
            ln::Prefs::SetInt("Rate", 0);
            ln::Prefs::Save();
            ln::Log::Line("Do somethings here!");
            if (ln::Transform* board = bang.get()) board->SetPosition(Vec3);
            return;
        }
        ++rate;
        ln::Prefs::SetInt("Rate", rate);
        ln::Prefs::Save();
    }
    ln::Application::Quit();
}

}  // namespace game

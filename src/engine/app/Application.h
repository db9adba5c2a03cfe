// The application: command line, start-up, the frame loop (window or headless), the automation
// console, input recording and replay, and a clean quit that saves the profile whole.
//
// The game plugs in through GameHooks:
//
//   int main(int argc, char** argv) {
//       ln::GameHooks hooks;
//       hooks.registerTypes = [] { ln::Types::Register<NinjaMovementScript>(); ... };
//       hooks.registerScenes = [] { ln::SceneManager::SetProvider(...); };
//       hooks.defaultScene = "Boot";
//       return ln::RunApplication(argc, argv, hooks);
//   }
//
// Start-up order: parse the command line (bad values: message, exit 2) -> profile folder
// (--profile-dir, else the platform's preferences folder): log file "lantern-ninja.log" and
// profile "profile.db" -> asset folder -> seed -> engine types, the built-in "Sandbox" scene, the
// game's types and scenes -> input, UI and renderer systems -> the first scene (a scene that does
// not load: message naming it and the fault, exit 1) and its first frame -> the console script,
// then --frames / --seconds, or the window until it is closed -> --screenshot -> save and quit.
#pragma once

#include <functional>
#include <string>

namespace ln {

struct GameHooks {
    std::string title = "Lantern Ninja";
    // Registers the game's component types by name (Types::Register<...>()).
    std::function<void()> registerTypes;
    // Registers the game's scenes (SceneManager::Register, SceneManager::SetProvider).
    std::function<void()> registerScenes;
    // The scene started without --scene ("": the engine's "Sandbox").
    std::string defaultScene;
};

// Runs the program; returns its exit status (0, 1 or 2; see --help).
int RunApplication(int argc, char** argv, const GameHooks& hooks);

// What the game asks of the running application.
class Application {
public:
    // Ends the run after the current frame (the profile is saved).
    static void Quit();
    static bool quitRequested();
    static bool isHeadless();
    // --mute was given: the audio backend plays nothing.
    static bool muted();
    static bool isFocused();
    // The profile folder in use ("" when the profile lives in memory).
    static const std::string& profileDir();

    // The window gained or lost focus, or the app came back from / went to the background.
    // Losing focus saves the profile and, when Settings::pauseOnFocusLoss is on, fires the pause
    // listeners with true (the game opens its pause panel); gaining it fires them with false.
    static void NotifyFocus(bool focused);
    static int AddPauseListener(std::function<void(bool pause)> listener);
    static void RemovePauseListener(int id);

    // Set by RunApplication (and tests).
    static void SetHeadless(bool headless);
    static void SetMuted(bool muted);
    static void SetProfileDir(std::string dir);
    static void ResetQuit();
};

}  // namespace ln

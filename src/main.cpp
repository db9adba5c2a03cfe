// Lantern Ninja: the program entry. The application shell runs the engine; the game plugs in its
// types and scenes through its hooks.
#include "engine/app/Application.h"
#include "game/GameSetup.h"

int main(int argc, char** argv) { return ln::RunApplication(argc, argv, game::GameSetup()); }

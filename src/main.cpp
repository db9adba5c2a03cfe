// Lantern Ninja: the program entry. The application shell runs the engine; the game registers its
// types and scenes through the hooks (until it does, the engine's "Sandbox" scene is the default).
#include "engine/app/Application.h"

int main(int argc, char** argv) {
    ln::GameHooks hooks;
    return ln::RunApplication(argc, argv, hooks);
}

// Lantern Ninja: the program entry. Until the application shell lands this runs the engine on an
// empty scene for a moment, headless.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/Engine.h"

int main(int argc, char** argv) {
    int frames = 60;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[++i]);
    ln::Engine engine;
    for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 60.0);
    std::printf("Lantern Ninja %s: ran %d frames of an empty scene\n", LN_VERSION, frames);
    return 0;
}

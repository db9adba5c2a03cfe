// The browser build's platform layer (WebAssembly, built by tools/web/build.sh): what differs when
// the game runs as a web page rather than as a program.
//
// - Frames: the page's animation-frame callback calls them (RunPageLoop); a browser tab must
//   return to the browser between frames, so the application hands over its run and the loop
//   below ends it (its exit status goes to the page) once it stops.
// - The profile: its folder lives in the browser's storage (IndexedDB, through emscripten's IDBFS,
//   loaded by the page before the game starts). Every commit SQLite makes there asks the page to
//   write the folder through, so a saved purchase survives a reload of the page. This hook
//   registers itself (as SQLite's default file layer) when the program starts, before the
//   profile opens.
// - The automation console: the page queues script lines (lanternNinja.run(script) in
//   tools/web/page.js); each browser frame runs the next lines for a few milliseconds, in console
//   time (frames of 1/60 s of simulated time, no window events: the replies are those of a
//   headless desktop run), and the replies go to the page through stdout. With ?console in the page's address the page starts in
//   console time: no frame runs but the console's, from the first one on.
//
// Every declaration here exists in the browser build only.
#pragma once

#ifdef __EMSCRIPTEN__

#include <functional>
#include <string_view>

namespace ln::web {

// What the application gives the page's loop.
struct PageLoop {
    std::function<void()> frame;                    // one frame in real time, window events pumped
    std::function<bool()> stopped;                  // the run is over (quit, a failed script line)
    std::function<void(std::string_view)> console;  // one console line, in console time
    std::function<int()> finish;                    // ends the run: screenshot, save, shutdown; its status
};

// The page asked for console time from the start (?console).
bool ConsoleTime();

// Hands the frames to the browser and unwinds to it: never returns. The page's frame callback then
// runs queued console lines or, when there are none and the page is not in console time, a
// real-time frame, until the run stops; then finish() runs and the page hears the exit status.
[[noreturn]] void RunPageLoop(PageLoop loop);

}  // namespace ln::web

#endif

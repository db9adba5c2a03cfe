// Opening a web page in the player's browser (the lobby's privacy page, a store page). Only web
// addresses are opened: anything but http:// or https:// is refused and logged, so a value in
// scene data can never start a program or open a local file. Without a window (headless runs,
// tests, tools) nothing is opened: the request is logged ("open url: ...") and emitted to
// EngineEvents as {"event":"url","url":"..."}, which is what tests and the console see. With a
// window the platform's browser opens it (SDL_OpenURL); the event and the log line come too.
#pragma once

#include <string>
#include <string_view>

namespace ln {

class UrlOpener {
public:
    // False (logged) for an address that is not a web address, or when the platform fails to
    // open it.
    static bool Open(const std::string& url);
    // "http://" or "https://" (any case) followed by something, without spaces or control
    // characters.
    static bool IsWebAddress(std::string_view url);
};

}  // namespace ln

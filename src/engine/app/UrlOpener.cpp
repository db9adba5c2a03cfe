/*
 * Checks that an address is a web address, then logs it, emits it as an event and, if video is
 * running, hands it to the platform. The log line and event come before the attempt, so they also
 * appear when the platform then fails.
 */
#include "engine/app/UrlOpener.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/EngineEvents.h"
#include "engine/core/Log.h"

namespace ln {

namespace {
// Only s is lowered, so prefix must already be lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool UrlOpener::IsWebAddress(std::string_view url) {
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) rest = 8;
    else if (StartsWithNoCase(url, "http://")) rest = 7;
    else return false;
    if (url.size() == rest) return false;
    // Bytes above 0x7f pass, so unescaped UTF-8 is accepted.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("open url: '" + url + "' is not a web address (http:// or https://); not opened");
        return false;
    }
    Log::Line("open url: " + url);
    if (EngineEvents::hasListeners()) EngineEvents::Emit({{"event", "url"}, {"url", url}});
    // Only a run with a window has a browser to hand the page to; a headless run records it.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return true;
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error(std::string("open url: the platform could not open it: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace ln

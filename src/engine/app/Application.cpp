/*
 * Runs the program from command line to exit code. RunApplication reads the options, opens the
 * platform, audio, profile and assets, builds the engine with its systems, loads the first scene
 * and picks what drives the frames: a count, a time span, a replay, a script or the window. Loop
 * advances one frame at a time and serves the console as its host. State shared by the static
 * Application calls sits in app(), while the run's own objects sit in a heap Session. FinishRun
 * closes things in order and returns the status: 0 for success, 1 for a failed run, 2 for options
 * or recording files that cannot be used.
 */
#include "engine/app/Application.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/app/Console.h"
#include "engine/app/EngineTypes.h"
#include "engine/app/SandboxController.h"
#include "engine/app/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/core/DebugDraw.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/LevelLoader.h"
#include "engine/data/LevelPreview.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSystem.h"
#include "engine/services/Analytics.h"
#include "engine/services/RewardedVideo.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

#ifdef __EMSCRIPTEN__
#include "engine/app/WebPlatform.h"
#endif

namespace ln {
namespace {

// Backs the static Application functions. RunApplication assigns a fresh one at the start of a
// run, which also drops the listeners and restarts their ids at 1.
struct AppState {
    bool quit = false;
    bool headless = false;
    bool muted = false;
    bool focused = true;
    std::string profileDir;
    std::vector<std::pair<int, std::function<void(bool)>>> pauseListeners;
    int nextId = 1;
};

AppState& app() {
    static AppState s;
    return s;
}

// A signal handler may do very little, so it just raises this flag; Stopped() notices it between
// frames.
std::atomic<bool> g_signalled{false};
extern "C" void OnSignal(int) { g_signalled = true; }

// The step of a frame that no clock measures: 60 such frames make one second of game time.
constexpr double kHeadlessFrame = 1.0 / 60.0;

// Drives frames for the console and the main loop: recording, replay, window events, real time.
class Loop : public ConsoleHost {
public:
    // These four point at objects the Session owns. recording and replay stay null when the run
    // has none, so they are tested before use.
    Engine* engine = nullptr;
    Console* console = nullptr;
    InputRecording* recording = nullptr;
    InputReplay* replay = nullptr;
    // True makes RunFrame poll window events and measure real time; false gives it fixed steps and
    // no events.
    bool window = false;
    std::vector<SDL_GameController*> pads;

    void RunFrames(long long n) override {
        // Stopped() is asked before a frame starts, so a quit in the middle of a long run lets the
        // current frame finish. A count of zero or less runs nothing.
        for (long long i = 0; i < n && !Stopped(); ++i) RunFrame();
    }

    void RunSeconds(double s) override {
        if (!window) {
            // Without a real clock the time becomes a rounded number of fixed frames: 2.5 seconds
            // give 150, and 0.51 seconds (30.6) give 31.
            RunFrames(std::llround(s * 60.0));
            return;
        }
        // Real frames vary in length, so the clock decides when to stop. A time within a
        // nanosecond of the end counts as reached, so rounding does not cost an extra frame.
        const double end = Time::unscaledTimeAsDouble() + s;
        while (Time::unscaledTimeAsDouble() + 1e-9 < end && !Stopped()) RunFrame();
    }

    bool Screenshot(const std::string& path, std::string& err) override {
        return Renderer::Get().SaveScreenshot(path, &err);
    }

    void RecordCommand(const std::string& line) override {
        if (recording) recording->AddCommand(line);
    }

    bool Stopped() const { return app().quit || g_signalled; }
    bool stopRequested() const override { return Stopped(); }

    void RunFrame() {
        // The number the coming frame will have. The replay looks up its data by it and the
        // recording stores under it, so it is worked out before the engine advances.
        const long long f = Time::frameCount() + 1;
        double dt = kHeadlessFrame;
        if (window) {
            PumpEvents();
            const auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<double>(now - last_).count();
            last_ = now;
            // last_ was set when the Loop was built, so the first difference would include the
            // whole start-up; one nominal step is used in its place.
            if (first_) {
                dt = kHeadlessFrame;
                first_ = false;
            }
        }
        // The recorded step replaces the measured one, so game time advances as it did in the
        // recording. The frame's console commands run before engine->Frame, so their effects are
        // in place when it starts.
        if (replay) {
            dt = replay->DeltaFor(f);
            if (const InputReplay::Frame* rf = replay->Find(f))
                for (const auto& c : rf->commands) console->Replay(c);
        }
        if (recording) recording->BeginFrame(f, dt);
        engine->Frame(dt);
        if (recording) recording->EndFrame();
    }

    void PumpEvents() {
        InputSystem& in = InputSystem::Get();
        Renderer& r = Renderer::Get();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: app().quit = true; break;
                case SDL_KEYDOWN:
                    // A held key repeats its down event; dropping the repeats leaves one KeyDown
                    // per press.
                    if (e.key.repeat) break;
                    // F1 switches the debug drawing and still goes on to the input system as an
                    // ordinary key.
                    if (e.key.keysym.scancode == SDL_SCANCODE_F1) DebugDraw::Toggle();
                    in.KeyDown(SDL_GetScancodeName(e.key.keysym.scancode));
                    break;
                case SDL_KEYUP: in.KeyUp(SDL_GetScancodeName(e.key.keysym.scancode)); break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    // Touches also arrive as fingers; their mouse copies are ignored.
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                    if (e.type == SDL_MOUSEBUTTONDOWN) in.PointerDown(InputSystem::kMouseId, r.WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                    else in.PointerUp(InputSystem::kMouseId, r.WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                    break;
                case SDL_MOUSEMOTION: {
                    if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                    const Vec2 p = r.WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                    // With the left button held the motion belongs to the pressed pointer;
                    // otherwise it is passed on as a plain mouse move.
                    if (e.motion.state & SDL_BUTTON_LMASK) in.PointerMove(InputSystem::kMouseId, p);
                    else in.MouseMove(p);
                    break;
                }
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    // Finger positions are fractions of the window, so they are scaled by its size
                    // first: x = 0.5 in a window 800 wide becomes 400. If the event's window is
                    // not found, the one with keyboard focus is measured instead; with neither,
                    // the size stays 1 by 1.
                    int ww = 1, wh = 1;
                    if (SDL_Window* win = SDL_GetWindowFromID(e.tfinger.windowID)) SDL_GetWindowSize(win, &ww, &wh);
                    else if (SDL_Window* focus = SDL_GetKeyboardFocus()) SDL_GetWindowSize(focus, &ww, &wh);
                    const Vec2 p = r.WindowToScreen(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
                    if (e.type == SDL_FINGERDOWN) {
                        // A negative id means the finger got no pointer, and its press is dropped.
                        const int id = in.AcquireTouchId(e.tfinger.touchId, e.tfinger.fingerId);
                        if (id >= 0) in.PointerDown(id, p);
                    } else {
                        const int id = in.FindTouchId(e.tfinger.touchId, e.tfinger.fingerId);
                        if (id < 0) break;
                        if (e.type == SDL_FINGERMOTION) in.PointerMove(id, p);
                        else {
                            // The release goes out while the id still belongs to this finger; the
                            // id is given back after that, so a later touch can take it.
                            in.PointerUp(id, p);
                            in.ReleaseTouchId(e.tfinger.touchId, e.tfinger.fingerId);
                        }
                    }
                    break;
                }
                case SDL_CONTROLLERDEVICEADDED:
                    // SDL sends button and axis events just for controllers that are open. The
                    // handle is kept so that it can be closed on removal or at the end of the run.
                    if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) pads.push_back(c);
                    break;
                case SDL_CONTROLLERDEVICEREMOVED:
                    // In a removal event, which is a joystick instance id, unlike the device index
                    // that an added event carries, so the open pads are compared by instance id.
                    for (auto it = pads.begin(); it != pads.end(); ++it)
                        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == e.cdevice.which) {
                            SDL_GameControllerClose(*it);
                            // Erasing invalidates the iterator, so the search must end here.
                            pads.erase(it);
                            break;
                        }
                    break;
                case SDL_CONTROLLERBUTTONDOWN:
                case SDL_CONTROLLERBUTTONUP:
                    if (const char* n = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button)))
                        in.GamepadButton(n, e.type == SDL_CONTROLLERBUTTONDOWN);
                    break;
                case SDL_CONTROLLERAXISMOTION:
                    // Axis values run from -32768 to 32767, so full deflection one way gives 1.0
                    // and the other way a hair beyond -1.0.
                    if (const char* n = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis)))
                        in.GamepadAxis(n, static_cast<float>(e.caxis.value) / 32767.0f);
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::NotifyFocus(false);
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::NotifyFocus(true);
                    break;
                // Both events can arrive for one trip to the background; NotifyFocus ignores the
                // second because the state no longer changes.
                case SDL_APP_WILLENTERBACKGROUND:
                case SDL_APP_DIDENTERBACKGROUND: Application::NotifyFocus(false); break;
                case SDL_APP_DIDENTERFOREGROUND: Application::NotifyFocus(true); break;
                default: break;
            }
        }
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    bool first_ = true;
};

// What a run holds from its start to its end, on the heap: in a browser the run hands its frames to
// the page and returns to it, so nothing the frames use may live on RunApplication's stack.
struct Session {
    CommandLine opt;
    InputReplay replay;
    std::unique_ptr<Engine> engine;
    // The loop and the console refer to other members by address. Handing the unique_ptr on is
    // fine, since the Session itself stays where it is.
    Loop loop;
    InputRecording recording;
    std::unique_ptr<Console> console;
    int status = 0;
};

std::string DefaultAssets() {
    namespace fs = std::filesystem;
    // SDL allocates this string, so it is copied into a path and then freed with SDL_free. The
    // folder beside the program is taken when it has a sprites directory in it; otherwise
    // LN_SOURCE_ASSETS is used.
    if (char* base = SDL_GetBasePath()) {
        const fs::path p = fs::path(base) / "assets";
        SDL_free(base);
        // With an error_code, a failing check gives false instead of throwing.
        std::error_code ec;
        if (fs::is_directory(p / "sprites", ec)) return p.string();
    }
    return LN_SOURCE_ASSETS;
}

}  // namespace

void Application::Quit() { app().quit = true; }
bool Application::quitRequested() { return app().quit; }
bool Application::isHeadless() { return app().headless; }
bool Application::muted() { return app().muted; }
bool Application::isFocused() { return app().focused; }
const std::string& Application::profileDir() { return app().profileDir; }
void Application::SetHeadless(bool h) { app().headless = h; }
void Application::SetMuted(bool m) { app().muted = m; }
void Application::SetProfileDir(std::string dir) { app().profileDir = std::move(dir); }
void Application::ResetQuit() { app().quit = false; }

namespace {
void ShowSaveFailure(const std::string& error) {
    // Once saving fails it is likely to fail again at the next save, and a box each time would
    // block play.
    static bool shown = false;
    if (shown) return;
    shown = true;
    const std::string message = "Your progress could not be saved.\n\n" + error;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Lantern Ninja", message.c_str(), nullptr);
}
}  // namespace

void Application::NotifyFocus(bool focused) {
    // A repeated notice stops here, so one loss of focus causes one save and one round of listener
    // calls.
    if (app().focused == focused) return;
    app().focused = focused;
    // Going away is where a phone may kill the process: keep the profile safe first.
    if (!focused) Prefs::Save();
    // The setting governs the listeners alone: by now the focus state is updated and the profile
    // saved.
    if (!Settings::pauseOnFocusLoss()) return;
    // A listener may add or remove listeners, which would upset a walk over the live vector. One
    // removed during the round is still called in that round.
    const auto copy = app().pauseListeners;
    // Listeners are told whether to pause, the opposite of focus: losing it passes true.
    for (const auto& [id, fn] : copy) fn(!focused);
}

int Application::AddPauseListener(std::function<void(bool)> l) {
    // The id is the handle for RemovePauseListener. Ids count up and are not reused within a run.
    app().pauseListeners.emplace_back(app().nextId, std::move(l));
    return app().nextId++;
}

// An id that is not in the list changes nothing.
void Application::RemovePauseListener(int id) {
    std::erase_if(app().pauseListeners, [id](const auto& p) { return p.first == id; });
}

namespace {
int FinishRun(Session& s);
#ifdef __EMSCRIPTEN__
[[noreturn]] void RunInBrowser(std::unique_ptr<Session> session);
#endif
}  // namespace

int RunApplication(int argc, char** argv, const GameHooks& hooks) {
    namespace fs = std::filesystem;
    auto session = std::make_unique<Session>();
    CommandLine& opt = session->opt;
    std::string err;
    if (!ParseCommandLine(argc, argv, opt, err)) {
        std::fprintf(stderr, "lantern-ninja: %s\n", err.c_str());
        return 2;
    }
    if (opt.help) {
        std::fputs(CommandLineUsage().c_str(), stdout);
        return 0;
    }
    // The whole log goes to its file in the profile folder; the terminal shows what needs a look.
    Log::SetEchoPrefix("lantern-ninja: ");
    Log::SetEcho(opt.verbose ? Log::Echo::Everything : Log::Echo::Problems);
    InputReplay& replay = session->replay;
    // Loaded before the platform starts, so a bad file can end the run with nothing to close.
    if (!opt.replay.empty() && !replay.Load(opt.replay, err)) {
        std::fprintf(stderr, "lantern-ninja: --replay: %s\n", err.c_str());
        return 2;
    }

    // Must come before the setters below, which write into this state.
    app() = AppState{};
    Application::SetHeadless(opt.headless);
    Application::SetMuted(opt.mute);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    const bool window = !opt.headless;
    // Touches are read from finger events; without this hint SDL would also turn them into mouse
    // events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Keeps SDL out of signal handling, so that SIGINT and SIGTERM reach OnSignal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A headless run starts no video, so it needs no display.
    if (SDL_Init(window ? (SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) : 0) != 0) {
        std::fprintf(stderr, "lantern-ninja: the platform layer does not start: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
#if defined(__GLIBC__)
    // Atlas images pass through buffers of megabytes that live a moment (decoded, then handed to
    // the renderer). After the first such buffer is freed, glibc's allocator would put the next
    // ones in its heaps and keep their memory when they are freed; at a fixed threshold every
    // large buffer goes back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // Sound on the mixer in a window; headless and muted runs record it on the null backend.
    Audio::Init(window && !opt.mute ? Audio::Backend::Mixer : Audio::Backend::Null);

    // Where the player's data lives.
    std::string dir = opt.profileDir;
    // A folder given on the command line wins; otherwise SDL names the one for this user. With
    // neither, the profile is held in memory and no log file or analytics file is opened.
    if (dir.empty()) {
        if (char* p = SDL_GetPrefPath("LanternNinja", "lantern-ninja")) {
            dir = p;
            SDL_free(p);
        }
    }
    std::unique_ptr<PrefsStore> store;
    if (!dir.empty()) {
        std::error_code ec;
        fs::create_directories(dir, ec);
        // The log file is opened before the profile, so that a profile failure is written to it.
        if (!Log::SetFile((fs::path(dir) / "lantern-ninja.log").string()))
            std::fprintf(stderr, "lantern-ninja: the log file in '%s' cannot be written\n", dir.c_str());
        store = PrefsStore::Open((fs::path(dir) / "profile.db").string(), err);
        if (!store) {
            // Playing on without a profile would lose everything the player earns in this run:
            // stop before the game starts and say why (in a window, where the player sees it).
            // (The logged error reaches the terminal too: once.)
            const std::string message = "your progress cannot be kept: " + err;
            Log::Error(message);
            if (window) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Lantern Ninja", message.c_str(), nullptr);
            // FinishRun reaches into the engine's systems, which do not exist yet, so this path
            // closes by hand what has been started.
            Audio::Shutdown();
            IMG_Quit();
            SDL_Quit();
            Log::SetFile("");
            Log::SetEchoPrefix("");
            Log::SetEcho(Log::Echo::Everything);
            return 1;
        }
        Application::SetProfileDir(dir);
        auto sink = std::make_unique<FileAnalyticsSink>();
        std::string sinkErr;
        if (sink->Open((fs::path(dir) / "analytics.jsonl").string(), sinkErr)) Analytics::SetSink(std::move(sink));
        else Log::Error(sinkErr);
    }
    Prefs::Use(store ? std::move(store) : PrefsStore::InMemory());
    // A save that does not reach the disk is shown to the player once per run in a window; the log
    // has every one.
    Prefs::SetSaveFailureHandler(window ? ShowSaveFailure : nullptr);

    Assets::SetRoot(opt.assets.empty() ? DefaultAssets() : opt.assets);
    // The two paths are set together, so one that was not given is filled in with its current
    // value.
    if (!opt.font.empty() || !opt.boldFont.empty())
        Font::SetPaths(opt.font.empty() ? Font::path(FontStyle::Normal) : opt.font,
                       opt.boldFont.empty() ? Font::path(FontStyle::Bold) : opt.boldFont);

    std::uint64_t seed = 0;
    // A seed on the command line beats the one in the replay's header, and the clock serves when
    // there is neither. The chosen value is logged so that a run can be repeated.
    if (opt.hasSeed) seed = opt.seed;
    else if (!opt.replay.empty() && replay.header().contains("seed") && replay.header()["seed"].is_number_unsigned())
        seed = replay.header()["seed"].get<std::uint64_t>();
    else seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    Random::InitState(seed);
    Log::Line("seed " + std::to_string(seed));

    int& status = session->status;
    {
        session->engine = std::make_unique<Engine>();
        Engine& engine = *session->engine;
        RegisterEngineTypes();
        if (hooks.registerTypes) hooks.registerTypes();
        SceneManager::Register("Sandbox", BuildSandboxScene);
        // Every level under scenes/ loads by name; the game's own registrations come after.
        LevelLoader::RegisterSceneProvider();
        if (hooks.registerScenes) hooks.registerScenes();

        // Systems in frame order: input first, then the UI's event routing, then drawing.
        engine.System<InputSystem>();
        engine.System<EventSystem>();
        engine.System<RewardedVideoSystem>();
        Renderer& renderer = engine.System<Renderer>();
        int w = opt.windowWidth, h = opt.windowHeight;
        // A replay opens at the view size stored in its header, unless the command line asks for
        // another.
        if (!opt.hasWindow && replay.header().contains("view") && replay.header()["view"].is_array() && replay.header()["view"].size() == 2) {
            w = replay.header()["view"][0].get<int>();
            h = replay.header()["view"][1].get<int>();
        }
        bool opened = false;
        if (window) {
            WindowOptions wo;
            wo.title = hooks.title;
            wo.width = w;
            wo.height = h;
            wo.fullscreen = opt.fullscreen;
            opened = renderer.OpenWindow(wo, &err);
        } else {
            opened = renderer.OpenHeadless(w, h, &err);
        }
        // There is no early return here: the steps below test status and are skipped, and
        // FinishRun still closes what is open.
        if (!opened) {
            std::fprintf(stderr, "lantern-ninja: %s\n", err.c_str());
            status = 1;
        }
        if (opt.hasSafeArea) Screen::SetSafeAreaOverride({opt.safeLeft, opt.safeRight, opt.safeTop, opt.safeBottom});

        const std::string sceneName = !opt.scene.empty() ? opt.scene : (!hooks.defaultScene.empty() ? hooks.defaultScene : "Sandbox");
        Loop& loop = session->loop;
        loop.engine = &engine;
        loop.window = window;
#ifdef __EMSCRIPTEN__
        // A page driven by its automation console runs in console time, as a headless run does.
        if (web::ConsoleTime()) loop.window = false;
#endif
        InputRecording& recording = session->recording;
        // Opened after the renderer because the header stores the real screen size, along with the
        // seed that a later replay reads back.
        if (status == 0 && !opt.record.empty()) {
            const nlohmann::json header = {{"recording", "lantern-ninja"}, {"version", 1}, {"seed", seed},
                                           {"scene", sceneName}, {"view", {Screen::width(), Screen::height()}}};
            if (!recording.Open(opt.record, header, err)) {
                std::fprintf(stderr, "lantern-ninja: --record: %s\n", err.c_str());
                status = 2;
            } else {
                loop.recording = &recording;
                InputSystem::Get().SetRecording(&recording);
            }
        }
        if (!opt.replay.empty()) {
            loop.replay = &replay;
            InputSystem::Get().SetReplay(&replay);
        }
        // Flushed line by line, so a program reading through a pipe sees an answer as soon as it
        // is written.
        session->console = std::make_unique<Console>(loop, [](const std::string& line) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        });
        Console& console = *session->console;
        loop.console = &console;

        if (status == 0) {
            std::string loadErr;
            // A scene that does not load is logged as an error, which the terminal shows already.
            if (!SceneManager::LoadSceneNow(sceneName, &loadErr)) status = 1;
        }
        if (status == 0) {
            loop.RunFrame();  // the first scene's first frame
            if (!opt.preview.empty() && !LevelPreview::SavePicture(opt.preview, err)) {
                std::fprintf(stderr, "lantern-ninja: --preview: %s\n", err.c_str());
                status = 1;
            }
            // A script decides for itself how many frames to run, so after one the replay is not
            // run on to its end.
            bool scripted = false;
            if (status == 0 && !opt.exec.empty()) {
                scripted = true;
                Console::Status s = Console::Status::Continue;
                if (opt.exec == "-") {
                    s = console.Run(std::cin);
                } else {
                    std::ifstream file(opt.exec);
                    s = console.Run(file);
                }
                // Quit leaves status at 0, so the frames below are skipped but the final
                // screenshot is still taken.
                if (s == Console::Status::Failed) status = 1;
                if (s == Console::Status::Quit) app().quit = true;
            }
            if (status == 0 && !loop.Stopped()) {
                // A count comes on top of the first frame: without a script, 10 asked for make 11
                // in all. A replay runs up to its end frame instead, so an end of 500 with 1 frame
                // counted leaves 499. A headless run with none of these ends here.
                if (opt.frames >= 0) loop.RunFrames(opt.frames);
                else if (opt.seconds >= 0) loop.RunSeconds(opt.seconds);
                else if (!opt.replay.empty() && replay.endFrame() >= 0 && !scripted)
                    loop.RunFrames(replay.endFrame() - Time::frameCount());
                else if (window) {
#ifdef __EMSCRIPTEN__
                    // Takes the Session and does not return, so nothing below may count on running
                    // in a browser.
                    RunInBrowser(std::move(session));  // the page calls the frames from here on
#endif
                    while (!loop.Stopped()) loop.RunFrame();
                }
            }
        }
    }
    return FinishRun(*session);
}

namespace {

// The end of every run that got its engine going: the last screenshot, the recording, the profile
// saved whole, and the platform closed.
int FinishRun(Session& s) {
    int& status = s.status;
    std::string err;
    // Taken first, while the renderer is still alive, and skipped when the run has already failed.
    if (status == 0 && !s.opt.screenshot.empty() && !Renderer::Get().SaveScreenshot(s.opt.screenshot, &err)) {
        std::fprintf(stderr, "lantern-ninja: --screenshot: %s\n", err.c_str());
        status = 1;
    }
    // The input system was given pointers into the Session, so they are cleared before the
    // recording is closed and the Session goes away.
    InputSystem::Get().SetRecording(nullptr);
    InputSystem::Get().SetReplay(nullptr);
    s.recording.Close(Time::frameCount());
    // A clean quit: the whole profile in one transaction.
    Prefs::Save();
    for (SDL_GameController* c : s.loop.pads) SDL_GameControllerClose(c);
    // The console refers to the loop, so it goes first. The engine and its systems go next, while
    // audio, fonts and SDL are still up for them to use.
    s.console.reset();
    s.engine.reset();
    // Cleared after the engine, so a save that fails while it closes is still reported, and before
    // SDL_Quit, since the handler opens an SDL message box.
    Prefs::SetSaveFailureHandler(nullptr);
    Audio::Shutdown();
    Analytics::SetSink(nullptr);
    // Fonts must be released before TTF_Quit closes the library under them. RunApplication does
    // not start TTF itself, hence the question whether it is running.
    Font::ReleaseAll();
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    // The file is let go after the other parts have closed, so what they log on the way down still
    // reaches it.
    Log::SetFile("");
    Log::SetEchoPrefix("");
    Log::SetEcho(Log::Echo::Everything);
    return status;
}

#ifdef __EMSCRIPTEN__
void RunInBrowser(std::unique_ptr<Session> session) {
    Session* s = session.release();  // the page's loop owns the run now; it ends with the page
    web::PageLoop page;
    // The callbacks capture the bare pointer by value, because this function's stack may be gone
    // when the page calls them.
    page.frame = [s] { s->loop.RunFrame(); };
    page.stopped = [s] { return s->loop.Stopped(); };
    page.console = [s](std::string_view line) {
        // Console time: frames of simulated time without window events, whatever the page runs.
        const bool window = s->loop.window;
        s->loop.window = false;
        const Console::Status r = s->console->Execute(line);
        // Put back before the result is handled, so the page's own frames go on in the mode they
        // had.
        s->loop.window = window;
        if (r == Console::Status::Failed) s->status = 1;
        // A failed command ends the page's run just as a quit does, but with status 1.
        if (r != Console::Status::Continue) Application::Quit();
    };
    page.finish = [s] { return FinishRun(*s); };
    web::RunPageLoop(std::move(page));
}
#endif

}  // namespace

}  // namespace ln

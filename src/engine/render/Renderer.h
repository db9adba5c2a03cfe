// The renderer: draws the active scene through the main camera, then the debug shapes, then the
// screen-space canvases, into a window (SDL_Renderer, hardware when there is one, software
// otherwise) or into an offscreen image (software, for headless runs). Both targets draw the same
// frame with the same code; the headless one is byte-for-byte repeatable, so its screenshots can
// be compared across runs.
//
// Any aspect ratio is shown without stretching: the camera keeps its vertical extent
// (orthographicSize) and the view widens or narrows with the window between minAspect and
// maxAspect; beyond those the view keeps the limit and black bars fill the rest (letterbox above
// and below for tall windows, pillarbox at the sides for very wide ones).
//
// Drawing: DrawSources register (sprites, texts, shapes, canvases; particles and tile maps plug in
// the same way) and append items to a DrawList each drawn frame; the list is sorted by sorting
// layer, order in layer and creation order, and drawn in batches of one texture.
// In a window a frame is drawn at the end of every Engine::Frame; headless, only when a screenshot
// is asked for (the picture is the same, the run is faster).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace ln {

struct SpriteAtlas;
class Texture;

struct WindowOptions {
    std::string title = "Lantern Ninja";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

class Renderer : public EngineSystem {
public:
    Renderer() = default;
    ~Renderer() override;

    static Renderer& Get() { return Engine::Get().System<Renderer>(); }

    // An offscreen software target of that size (the platform's video need not be initialised).
    bool OpenHeadless(int width, int height, std::string* err = nullptr);
    // A window (the application initialises the platform's video first).
    bool OpenWindow(const WindowOptions& options, std::string* err = nullptr);
    void Close();
    bool isOpen() const { return renderer_ != nullptr; }
    bool headless() const { return surface_ != nullptr; }
    // The window's pixel size changed (window mode) or a new offscreen size is wanted.
    void Resize(int width, int height);
    // The game view inside the target (letterbox bars excluded), in target pixels.
    int viewX() const { return view_.viewX; }
    int viewY() const { return view_.viewY; }
    const RenderView& view() const { return view_; }
    // Maps a window position (pixels of the window, origin top-left, as the platform reports
    // pointers) to a screen point (view pixels, origin bottom-left).
    Vec2 WindowToScreen(float x, float y) const;

    // Narrowest and widest view aspect shown without bars (width / height).
    float minAspect = 1.25f;
    float maxAspect = 2.4f;
    // Background outside the view (the bars) and when no camera is enabled.
    Color barColor = Color::black();
    // Draw a frame at the end of every engine frame (window mode) or only on demand (headless).
    bool drawEveryFrame = false;

    // Draws the current state (camera, world, debug shapes, canvases) into the target; presents
    // it in window mode unless present is false.
    void DrawFrame(bool present = true);
    // The colour of a target pixel of the last drawn frame (x right, y down from the top-left of
    // the target). False when no target is open or the point is outside it.
    bool ReadPixel(int x, int y, Color& out) const;
    // Draws the current state and writes it as PNG. False with err on failure.
    bool SaveScreenshot(const std::string& path, std::string* err = nullptr);

    // The texture of an atlas, made from its image file the first time (a failure is logged once
    // and a 1 x 1 white texture stands in). Its pixels are decoded when a frame first draws from
    // it: every image a frame needs and the renderer does not hold yet is decoded side by side
    // before the frame is drawn.
    static const Texture* AtlasTexture(const SpriteAtlas& atlas);
    // The atlas's silhouette (Texture::Silhouette), made from its texture the first time.
    static const Texture* AtlasSilhouette(const SpriteAtlas& atlas);

    // Fraction (0..1) of a fixed step that game time is past the last fixed tick: what drawables
    // use to place moving bodies between two physics states.
    static float interpolationAlpha();
    // Rendering between fixed steps: `before` runs right before each drawn frame collects its
    // items and `after` right after it is drawn (either may be empty). Physics bodies that
    // interpolate put their transforms at the pose interpolationAlpha() of the way from the last
    // tick's pose to this tick's in `before`, and back to the simulated pose in `after`, so the
    // picture moves smoothly at any frame rate while the simulation keeps its 50 Hz states.
    int AddDrawHooks(std::function<void()> before, std::function<void()> after);
    void RemoveDrawHooks(int id);

    // An unrotated rectangle of the draw list, as the renderer draws it (Renderer.cpp).
    struct Quad;

    // Figures of the last drawn frame (tests and benchmarks).
    std::size_t lastCommandCount() const { return lastCommands_; }
    std::size_t lastBatchCount() const { return lastBatches_; }

    // EngineSystem
    void Input() override;
    void Render() override;

private:
    void UpdateView();
    // The margins the platform keeps from the view (cut-outs, system bars), view pixels.
    ScreenInsets PlatformSafeArea() const;
    void* Bind(const Texture* texture);
    // Whether this renderer has the texture's current pixels.
    bool Holds(const Texture& texture) const;
    // A texture held smaller than its image and drawn this frame well larger than held is
    // decoded again at the larger scale from the next frame on.
    void NoteDrawnScale(const DrawCommand& c, const DrawVertex* v);
    // Decodes the images of this frame's draw list that the renderer does not hold yet, each at
    // the largest scale this frame draws it at (no larger than its image).
    void DecodePending();
    // Draws an unrotated textured rectangle of one colour: a large one drawn scaled from a copy kept at its drawn size (software
    // renderers), anything else straight from the texture.
    void CopyQuad(const Texture& texture, const Quad& q);
    // The kept copy (an SDL_Texture) of the quad's part of a texture at a drawn size and
    // mirroring, made on first use; null when the budget for kept copies is spent.
    void* ScaledCopy(const Texture& texture, const Quad& q, int w, int h);
    // Frees the kept copies not drawn for a while (all of them with `all`).
    void ForgetScaledCopies(bool all);
    void SubmitDebugShapes();
    void DrawList_();

    void* window_ = nullptr;    // SDL_Window
    void* renderer_ = nullptr;  // SDL_Renderer
    void* surface_ = nullptr;   // SDL_Surface of the headless target
    unsigned long long id_ = 0;
    RenderView view_;
    DrawList list_;
    std::vector<DrawVertex> batchVertices_;
    std::vector<int> batchIndices_;
    std::vector<Texture*> pending_;
    struct ScaledImage {
        const Texture* texture;
        int srcX, srcY, srcW, srcH;  // the part of the texture, pixels
        int w, h, flip;              // the drawn size and mirroring
        void* native;  // SDL_Texture
        std::uint64_t lastFrame;
    };
    std::vector<ScaledImage> scaled_;
    std::size_t scaledBytes_ = 0;
    std::uint64_t frame_ = 0;  // drawn frames
    bool software_ = false;    // the renderer draws on the CPU
    struct DrawHooks {
        int id;
        std::function<void()> before, after;
    };
    std::vector<DrawHooks> hooks_;
    int nextHook_ = 1;
    std::size_t lastCommands_ = 0;
    std::size_t lastBatches_ = 0;
};

}  // namespace ln

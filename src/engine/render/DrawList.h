// The frame's list of things to draw. Draw sources (sprite renderers, texts, shapes, canvases,
// and later particle systems and tile maps) append triangles with a sort key; the renderer sorts
// them by key and draws them in batches of one texture. Positions given to the list are already
// in target pixels (origin top-left, y down); the Add helpers take a local-to-target matrix.
//
// Sort key, compared in this order: bucket (world sorting layer 0..3, debug shapes 50, screen
// canvases 100), order (sorting order in layer, or the canvas's sort order), sequence (creation
// order of the source, or the drawing order inside a canvas), then submission order.
// The list keeps its memory from frame to frame: a steady frame allocates nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace ln {

class Texture;
class Camera;

// Same memory layout as the platform's vertex (position, colour, texture coordinate).
struct DrawVertex {
    float x = 0, y = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

struct DrawKey {
    int bucket = 0;
    int order = 0;
    std::uint64_t sequence = 0;
};

struct DrawCommand {
    DrawKey key;
    std::uint32_t submission = 0;
    const Texture* texture = nullptr;  // null: untextured (solid colour)
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    // Target-pixel clip rectangle (clipW < 0: no clip beyond the view).
    int clipX = 0, clipY = 0, clipW = -1, clipH = 0;
};

// What a draw source needs to know about the frame it draws into.
struct RenderView {
    int targetWidth = 0;   // the whole target (window or offscreen image), pixels
    int targetHeight = 0;
    int viewX = 0;         // the game view inside it (letterbox bars around it)
    int viewY = 0;
    int viewWidth = 0;
    int viewHeight = 0;
    Affine2D worldToTarget;   // world units -> target pixels
    Affine2D screenToTarget;  // screen points (bottom-left origin, view pixels) -> target pixels
    float pixelsPerUnit = 1;  // view pixels per world unit (0 when no camera)
    const Camera* camera = nullptr;
};

namespace BucketOf {
inline constexpr int kDebug = 50;
inline constexpr int kCanvas = 100;
}  // namespace BucketOf

class DrawList {
public:
    void Clear();
    // The key of the items added next.
    void SetKey(int bucket, int order, std::uint64_t sequence) { key_ = {bucket, order, sequence}; }
    void SetKey(const DrawKey& key) { key_ = key; }
    // Restricts culling to this rectangle of the target (the default is the whole target).
    void SetCullRect(float x0, float y0, float x1, float y1);
    // Clips the items added next to a rectangle of target pixels (masks of scroll views), or
    // stops clipping.
    void SetClip(int x, int y, int w, int h) {
        clip_[0] = x;
        clip_[1] = y;
        clip_[2] = std::max(0, w);
        clip_[3] = std::max(0, h);
    }
    void ClearClip() { clip_[2] = -1; }

    // A quad from local corners (bottom-left, bottom-right, top-right, top-left) and their
    // texture coordinates (0..1 of the texture, v down). Culled when it misses the target.
    void AddQuad(const Texture* texture, const Affine2D& toTarget, const Vec2 corners[4], const Vec2 uvs[4], Color color);
    // A solid rectangle of local corners.
    void AddRect(const Affine2D& toTarget, Vec2 min, Vec2 max, Color color);
    // A line of `width` target pixels between two local points.
    void AddLine(const Affine2D& toTarget, Vec2 a, Vec2 b, float widthPixels, Color color);
    // A filled convex polygon (fan from the first point) of local points.
    void AddConvex(const Texture* texture, const Affine2D& toTarget, const Vec2* points, const Vec2* uvs, int count, Color color);
    // Raw triangles already in target pixels.
    void AddTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices, int indexCount);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    // Sorts the commands by key (stable through the submission number). No allocation once warm.
    void Sort();

private:
    DrawCommand& Begin(const Texture* texture);
    bool Culled(const DrawVertex* v, int n) const;

    DrawKey key_;
    std::vector<DrawCommand> commands_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    float cull_[4] = {-1e30f, -1e30f, 1e30f, 1e30f};
    int clip_[4] = {0, 0, -1, 0};
};

// Packs a 0..1 colour into 8-bit channels.
void ToBytes(Color c, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b, std::uint8_t& a);

// Anything that draws: registered (usually from OnEnable) in the list of drawables, which the
// renderer asks once per drawn frame to append their items. World sources draw with the main
// camera's view; overlay sources (screen canvases) in screen space. Registering touches no engine
// system, so it is safe anywhere (inside physics callbacks too) and works before a renderer exists.
class DrawSource {
public:
    DrawSource();
    virtual ~DrawSource();
    DrawSource(const DrawSource&) = delete;
    DrawSource& operator=(const DrawSource&) = delete;

    // Called during Renderer::DrawFrame. May read the scene; must not create or destroy objects.
    virtual void SubmitDraws(DrawList& list, const RenderView& view) = 0;
    // Creation order of the source, the last tie-breaker of world sorting.
    std::uint64_t drawSequence() const { return sequence_; }
    // The registered sources (the renderer's input).
    static const std::vector<DrawSource*>& worldSources();
    static const std::vector<DrawSource*>& overlaySources();

protected:
    // Registration helpers for components (call from OnEnable / OnDisable).
    void RegisterWorldDraw();
    void RegisterOverlayDraw();
    void UnregisterDraw();

private:
    std::uint64_t sequence_;
    std::size_t slot_ = static_cast<std::size_t>(-1);
    bool overlay_ = false;
};

}  // namespace ln

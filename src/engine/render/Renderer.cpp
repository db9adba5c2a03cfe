#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/DebugDraw.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace ln {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "DrawVertex must match SDL_Vertex");
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color), "DrawVertex colour offset");
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord), "DrawVertex uv offset");

namespace {
unsigned long long g_liveRenderer = 0;
unsigned long long g_nextRendererId = 1;

SDL_Renderer* R(void* p) { return static_cast<SDL_Renderer*>(p); }

void SetColor(SDL_Renderer* r, Color c) {
    std::uint8_t cr, cg, cb, ca;
    ToBytes(c, cr, cg, cb, ca);
    SDL_SetRenderDrawColor(r, cr, cg, cb, ca);
}
}  // namespace

namespace detail {
unsigned long long LiveRendererId() { return g_liveRenderer; }
}  // namespace detail

Renderer::~Renderer() {
    Close();
}

bool Renderer::OpenHeadless(int width, int height, std::string* err) {
    Close();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        if (err) *err = std::string("cannot create the offscreen image: ") + SDL_GetError();
        return false;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        SDL_FreeSurface(s);
        if (err) *err = std::string("cannot create the software renderer: ") + SDL_GetError();
        return false;
    }
    surface_ = s;
    renderer_ = r;
    software_ = true;
    id_ = g_nextRendererId++;
    g_liveRenderer = id_;
    drawEveryFrame = false;
    UpdateView();
    return true;
}

bool Renderer::OpenWindow(const WindowOptions& o, std::string* err) {
    Close();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* w = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!w) {
        if (err) *err = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        SDL_DestroyWindow(w);
        if (err) *err = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    window_ = w;
    renderer_ = r;
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    id_ = g_nextRendererId++;
    g_liveRenderer = id_;
    drawEveryFrame = true;
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(w), &ddpi, nullptr, nullptr) == 0) Screen::SetDpi(ddpi);
    UpdateView();
    return true;
}

void Renderer::Close() {
    ForgetScaledCopies(true);
    if (renderer_) SDL_DestroyRenderer(R(renderer_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    if (surface_) SDL_FreeSurface(static_cast<SDL_Surface*>(surface_));
    if (g_liveRenderer == id_) g_liveRenderer = 0;
    renderer_ = window_ = surface_ = nullptr;
}

void Renderer::Resize(int width, int height) {
    if (surface_) {
        OpenHeadless(width, height);
        return;
    }
    UpdateView();
}

void Renderer::UpdateView() {
    int tw = Screen::width(), th = Screen::height();
    if (surface_) {
        tw = static_cast<SDL_Surface*>(surface_)->w;
        th = static_cast<SDL_Surface*>(surface_)->h;
    } else if (renderer_) {
        SDL_GetRendererOutputSize(R(renderer_), &tw, &th);
    }
    RenderView& v = view_;
    v.targetWidth = tw;
    v.targetHeight = th;
    const float aspect = static_cast<float>(tw) / static_cast<float>(std::max(1, th));
    v.viewX = 0;
    v.viewY = 0;
    v.viewWidth = tw;
    v.viewHeight = th;
    if (aspect > maxAspect) {
        v.viewWidth = static_cast<int>(std::lround(static_cast<float>(th) * maxAspect));
        v.viewX = (tw - v.viewWidth) / 2;
    } else if (aspect < minAspect) {
        v.viewHeight = static_cast<int>(std::lround(static_cast<float>(tw) / minAspect));
        v.viewY = (th - v.viewHeight) / 2;
    }
    Screen::SetSize(v.viewWidth, v.viewHeight);
    Screen::SetPlatformSafeArea(PlatformSafeArea());
    v.screenToTarget = Affine2D{};
    v.screenToTarget.d = -1;
    v.screenToTarget.tx = static_cast<float>(v.viewX);
    v.screenToTarget.ty = static_cast<float>(v.viewY + v.viewHeight);
}

ScreenInsets Renderer::PlatformSafeArea() const {
    ScreenInsets in;
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    // SDL 2 has no call for a display's cut-outs; on a phone the app fills the display and the
    // usable bounds leave out what the system keeps (status bar, the notch's strip). Those margins,
    // less the letterbox bars that already keep the view away from the edges, in view pixels.
    auto* w = static_cast<SDL_Window*>(window_);
    SDL_Rect full{}, usable{};
    const int display = w ? SDL_GetWindowDisplayIndex(w) : -1;
    if (display >= 0 && SDL_GetDisplayBounds(display, &full) == 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0 &&
        full.w > 0 && full.h > 0) {
        const float sx = static_cast<float>(view_.targetWidth) / static_cast<float>(full.w);
        const float sy = static_cast<float>(view_.targetHeight) / static_cast<float>(full.h);
        in.left = std::max(0.0f, (usable.x - full.x) * sx - static_cast<float>(view_.viewX));
        in.top = std::max(0.0f, (usable.y - full.y) * sy - static_cast<float>(view_.viewY));
        in.right = std::max(0.0f, (full.x + full.w - usable.x - usable.w) * sx - static_cast<float>(view_.viewX));
        in.bottom = std::max(0.0f, (full.y + full.h - usable.y - usable.h) * sy - static_cast<float>(view_.viewY));
    }
#endif
    return in;
}

Vec2 Renderer::WindowToScreen(float x, float y) const {
    float sx = 1, sy = 1;
    if (window_) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &ww, &wh);
        sx = static_cast<float>(view_.targetWidth) / static_cast<float>(std::max(1, ww));
        sy = static_cast<float>(view_.targetHeight) / static_cast<float>(std::max(1, wh));
    }
    const float tx = x * sx - static_cast<float>(view_.viewX);
    const float ty = y * sy - static_cast<float>(view_.viewY);
    return {tx, static_cast<float>(view_.viewHeight) - ty};
}

void Renderer::Input() {
    // Debug shapes of the last frame stay until a new frame starts, so a screenshot taken between
    // frames shows them too.
    DebugDraw::Clear();
}

void Renderer::Render() {
    if (renderer_ && drawEveryFrame) DrawFrame(true);
}

float Renderer::interpolationAlpha() {
    if (!Engine::Exists()) return 0.0f;
    const TimeState& t = Engine::Get().time();
    const double a = (t.time - t.fixedTime) / TimeState::kFixedDelta;
    return static_cast<float>(a < 0 ? 0 : (a > 1 ? 1 : a));
}

const Texture* Renderer::AtlasTexture(const SpriteAtlas& atlas) {
    if (!atlas.texture) {
        std::string err;
        // Only the image's size is read here; its pixels are decoded when a frame draws from it.
        std::shared_ptr<Texture> t(Texture::FromFile(atlas.imagePath, err));
        if (!t) {
            Log::Error("atlas '" + atlas.name + "': " + err);
            t = std::shared_ptr<Texture>(Texture::Blank(1, 1));
            if (t) SDL_FillRect(static_cast<SDL_Surface*>(t->pixels_), nullptr, 0xFFFFFFFFu);
        }
        atlas.texture = t;
    }
    return static_cast<const Texture*>(atlas.texture.get());
}

const Texture* Renderer::AtlasSilhouette(const SpriteAtlas& atlas) {
    if (!atlas.silhouette) atlas.silhouette = std::shared_ptr<Texture>(Texture::Silhouette(*AtlasTexture(atlas)));
    return static_cast<const Texture*>(atlas.silhouette.get());
}

bool Renderer::Holds(const Texture& t) const { return t.native_ && t.rendererId_ == id_ && !t.dirty_; }

void* Renderer::Bind(const Texture* texture) {
    if (!texture) return nullptr;
    auto* t = const_cast<Texture*>(texture);  // the GPU copy is a cache of the const image
    if (Holds(*t)) return t->native_;
    if (!t->EnsurePixels()) return nullptr;
    SDL_Surface* px = static_cast<SDL_Surface*>(t->pixels_);
    if (!t->native_ || t->rendererId_ != id_) {
        SDL_Texture* tex = SDL_CreateTexture(R(renderer_), px->format->format, SDL_TEXTUREACCESS_STATIC, px->w, px->h);
        if (!tex) {
            Log::Error(std::string("cannot create a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        t->native_ = tex;
        t->rendererId_ = id_;
        t->dirty_ = true;
    }
    if (t->dirty_) {
        SDL_UpdateTexture(static_cast<SDL_Texture*>(t->native_), nullptr, px->pixels, px->pitch);
        t->dirty_ = false;
    }
    // The renderer holds the image now: an atlas's decoded copy is not kept beside it.
    t->DropPixels();
    return t->native_;
}

namespace {
// Target pixels a command draws per pixel of its texture's image (along the larger of a quad's
// two edges); 0 when it cannot tell (not a quad).
float DrawnScale(const DrawCommand& c, const DrawVertex* v, const Texture& t) {
    if (c.vertexCount != 4) return 0.0f;
    auto edge = [&](int i, int j) {
        const float dx = v[j].x - v[i].x, dy = v[j].y - v[i].y;
        const float du = (v[j].u - v[i].u) * static_cast<float>(t.width()), dv = (v[j].v - v[i].v) * static_cast<float>(t.height());
        const float image = std::sqrt(du * du + dv * dv);
        return image > 0.5f ? std::sqrt(dx * dx + dy * dy) / image : 0.0f;
    };
    return std::max(edge(0, 1), edge(0, 3));
}

// The scale to hold an image at, for a largest drawn scale: in sixteenths, rounded up; the
// image's own above 15/16 (too little to gain), never below the smallest.
float HeldScale(float drawn) {
    const float s = std::ceil(drawn * 16.0f - 1e-3f) / 16.0f;
    return s >= 15.0f / 16.0f ? 1.0f : std::max(s, Texture::kSmallestScale);
}

// Drawn this much larger than held, a texture is decoded again at the larger scale (with room
// to grow, so a sprite growing through a tween does not bring it back every frame).
constexpr float kRescaleAbove = 1.2f;
constexpr float kRescaleRoom = 1.25f;
}  // namespace

void Renderer::DecodePending() {
    pending_.clear();
    const auto& verts = list_.vertices();
    for (const DrawCommand& c : list_.commands()) {
        auto* t = const_cast<Texture*>(c.texture);
        if (!t || t->pixels_ || (Holds(*t) && !t->rescale_)) continue;
        if (std::find(pending_.begin(), pending_.end(), t) == pending_.end()) {
            pending_.push_back(t);
            if (!t->rescale_) t->wantScale_ = 0.0f;  // the largest drawn scale of this frame, below
        }
        if (!t->rescale_) t->wantScale_ = std::max(t->wantScale_, DrawnScale(c, verts.data() + c.firstVertex, *t));
    }
    if (pending_.empty()) return;
    for (Texture* t : pending_) {
        // An image only ever drawn as meshes the scale cannot be told from keeps its own size.
        t->wantScale_ = t->wantScale_ > 0.0f ? HeldScale(t->wantScale_) : 1.0f;
        if (t->rescale_ && t->native_ && t->rendererId_ == id_) {
            SDL_DestroyTexture(static_cast<SDL_Texture*>(t->native_));
            t->native_ = nullptr;
        }
    }
    Texture::DecodeAll(pending_, [this](Texture& t) { Bind(&t); });
}

void Renderer::NoteDrawnScale(const DrawCommand& c, const DrawVertex* v) {
    auto* t = const_cast<Texture*>(c.texture);
    if (!t || t->scale_ >= 1.0f || t->path_.empty() || t->rescale_) return;
    const float drawn = DrawnScale(c, v, *t);
    if (drawn <= t->scale_ * kRescaleAbove) return;
    t->wantScale_ = HeldScale(std::min(1.0f, drawn * kRescaleRoom));
    t->rescale_ = true;  // the next frame decodes it again
}

void Renderer::SubmitDebugShapes() {
    if (!DebugDraw::enabled() || view_.pixelsPerUnit <= 0) return;
    list_.SetKey(BucketOf::kDebug, 0, 0);
    for (const auto& l : DebugDraw::lines()) list_.AddLine(view_.worldToTarget, l.a, l.b, 2.0f, l.color);
    constexpr int kSegments = 32;
    for (const auto& c : DebugDraw::circles()) {
        Vec2 prev = c.center + Vec2(c.radius, 0);
        for (int i = 1; i <= kSegments; ++i) {
            const float a = static_cast<float>(i) * 2.0f * Mathf::PI / kSegments;
            const Vec2 p = c.center + Vec2(std::cos(a), std::sin(a)) * c.radius;
            list_.AddLine(view_.worldToTarget, prev, p, 2.0f, c.color);
            prev = p;
        }
    }
}

int Renderer::AddDrawHooks(std::function<void()> before, std::function<void()> after) {
    hooks_.push_back({nextHook_, std::move(before), std::move(after)});
    return nextHook_++;
}

void Renderer::RemoveDrawHooks(int id) {
    std::erase_if(hooks_, [id](const DrawHooks& h) { return h.id == id; });
}

void Renderer::DrawFrame(bool present) {
    if (!renderer_) return;
    for (const auto& h : hooks_)
        if (h.before) h.before();
    UpdateView();
    SDL_Renderer* r = R(renderer_);
    const Camera* cam = Camera::main();
    std::uint8_t bgR = 0, bgG = 0, bgB = 0, bgA = 0;
    if (cam) ToBytes(cam->backgroundColor, bgR, bgG, bgB, bgA);
    const bool opaqueBackground = cam && bgA == 255;
    const bool bars = view_.viewX > 0 || view_.viewY > 0 || view_.viewWidth < view_.targetWidth || view_.viewHeight < view_.targetHeight;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(r, nullptr);
    // An opaque background over the whole target covers the bars' colour everywhere: the target
    // is cleared only where something of it shows.
    if (!opaqueBackground || bars) {
        SetColor(r, barColor);
        SDL_RenderClear(r);
    }
    const SDL_Rect clip{view_.viewX, view_.viewY, view_.viewWidth, view_.viewHeight};
    SDL_RenderSetClipRect(r, &clip);

    list_.Clear();
    list_.SetCullRect(static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.x + clip.w),
                      static_cast<float>(clip.y + clip.h));
    view_.camera = cam;
    if (cam) {
        // An opaque background replaces what is under it: filled without blending, a plain fill
        // (many times faster in the software renderer, and the same pixels).
        if (opaqueBackground) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, bgR, bgG, bgB, bgA);
        SDL_RenderFillRect(r, &clip);
        if (opaqueBackground) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        view_.worldToTarget = view_.screenToTarget * cam->worldToScreenMatrix();
        view_.pixelsPerUnit = cam->pixelsPerUnit();
        for (DrawSource* s : DrawSource::worldSources()) s->SubmitDraws(list_, view_);
        SubmitDebugShapes();
    } else {
        view_.pixelsPerUnit = 0;
    }
    for (DrawSource* s : DrawSource::overlaySources()) s->SubmitDraws(list_, view_);
    list_.Sort();
    DecodePending();
    ++frame_;
    DrawList_();
    ForgetScaledCopies(false);
    for (auto it = hooks_.rbegin(); it != hooks_.rend(); ++it)
        if (it->after) it->after();
    if (present && window_) SDL_RenderPresent(r);
}

// An unrotated rectangle with one colour: drawn as a (possibly mirrored) copy, which the software
// renderer does many times faster than two textured triangles. Same picture, same order.
struct Renderer::Quad {
    SDL_FRect dst;
    SDL_Rect src;
    SDL_RendererFlip flip;
    SDL_Color color;
    float width = 0, height = 0;  // the destination's size before its edges were rounded
};

namespace {
using AlignedQuad = Renderer::Quad;

bool AsAlignedQuad(const DrawCommand& c, const DrawVertex* v, const int* idx, const Texture* tex, int tw, int th, AlignedQuad& q) {
    if (c.vertexCount != 4 || c.indexCount != 6) return false;
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    for (int k = 0; k < 6; ++k)
        if (idx[k] != kQuad[k]) return false;
    const DrawVertex &a = v[0], &b = v[1], &cc = v[2], &d = v[3];
    if (a.y != b.y || cc.y != d.y || a.x != d.x || b.x != cc.x) return false;
    for (int k = 1; k < 4; ++k)
        if (v[k].r != a.r || v[k].g != a.g || v[k].b != a.b || v[k].a != a.a) return false;
    q.color = {a.r, a.g, a.b, a.a};
    // Each edge on the nearest pixel line, so neighbours that share an edge (the tiles of a
    // level at a scale that is not a whole number of pixels a unit) meet on the same line: no
    // one-pixel seam of background between them and no doubled line.
    const float left = std::round(std::min(a.x, b.x)), right = std::round(std::max(a.x, b.x));
    const float top = std::round(std::min(a.y, d.y)), bottom = std::round(std::max(a.y, d.y));
    q.dst = {left, top, right - left, bottom - top};
    q.width = std::fabs(b.x - a.x);
    q.height = std::fabs(d.y - a.y);
    q.flip = SDL_FLIP_NONE;
    if (!tex) return true;
    if (a.u != d.u || b.u != cc.u || a.v != b.v || cc.v != d.v) return false;
    // Texture coordinates at the left and top edges of the destination.
    const float uL = a.x <= b.x ? a.u : b.u, uR = a.x <= b.x ? b.u : a.u;
    const float vT = d.y <= a.y ? d.v : a.v, vB = d.y <= a.y ? a.v : d.v;
    int flip = SDL_FLIP_NONE;
    if (uL > uR) flip |= SDL_FLIP_HORIZONTAL;
    if (vT > vB) flip |= SDL_FLIP_VERTICAL;
    q.flip = static_cast<SDL_RendererFlip>(flip);
    const float u0 = std::min(uL, uR) * static_cast<float>(tw), u1 = std::max(uL, uR) * static_cast<float>(tw);
    const float v0 = std::min(vT, vB) * static_cast<float>(th), v1 = std::max(vT, vB) * static_cast<float>(th);
    q.src = {static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)), static_cast<int>(std::lround(u1 - u0)),
             static_cast<int>(std::lround(v1 - v0))};
    return q.src.w > 0 && q.src.h > 0;
}

}  // namespace

void Renderer::DrawList_() {
    SDL_Renderer* r = R(renderer_);
    const auto& cmds = list_.commands();
    const auto& verts = list_.vertices();
    const auto& idx = list_.indices();
    lastCommands_ = cmds.size();
    lastBatches_ = 0;
    const Texture* batchTexture = nullptr;
    auto flush = [&] {
        if (batchVertices_.empty()) return;
        SDL_Texture* t = static_cast<SDL_Texture*>(Bind(batchTexture));
        if (!batchTexture || t)
            SDL_RenderGeometry(r, t, reinterpret_cast<const SDL_Vertex*>(batchVertices_.data()),
                               static_cast<int>(batchVertices_.size()), batchIndices_.data(), static_cast<int>(batchIndices_.size()));
        ++lastBatches_;
        batchVertices_.clear();
        batchIndices_.clear();
    };
    batchVertices_.clear();
    batchIndices_.clear();
    const SDL_Rect viewClip{view_.viewX, view_.viewY, view_.viewWidth, view_.viewHeight};
    int clip[4] = {0, 0, -1, 0};
    for (const DrawCommand& c : cmds) {
        if (c.clipW != clip[2] || (c.clipW >= 0 && (c.clipX != clip[0] || c.clipY != clip[1] || c.clipH != clip[3]))) {
            flush();
            clip[0] = c.clipX;
            clip[1] = c.clipY;
            clip[2] = c.clipW;
            clip[3] = c.clipH;
            SDL_Rect want = viewClip;
            if (c.clipW >= 0) {
                const SDL_Rect mask{c.clipX, c.clipY, c.clipW, c.clipH};
                if (!SDL_IntersectRect(&viewClip, &mask, &want)) want = {0, 0, 0, 0};
            }
            if (want.w <= 0 || want.h <= 0) {
                // Nothing of it shows; SDL treats an empty clip as none, so skip drawing instead.
                clip[2] = -2;
            } else {
                SDL_RenderSetClipRect(r, &want);
            }
        }
        if (clip[2] == -2) continue;
        const DrawVertex* v = verts.data() + c.firstVertex;
        const int* ix = idx.data() + c.firstIndex;
        NoteDrawnScale(c, v);
        const int tw = c.texture ? c.texture->pixelWidth() : 0, th = c.texture ? c.texture->pixelHeight() : 0;
        AlignedQuad q;
        if (AsAlignedQuad(c, v, ix, c.texture, tw, th, q)) {
            flush();
            if (!c.texture) {
                SDL_SetRenderDrawColor(r, q.color.r, q.color.g, q.color.b, q.color.a);
                SDL_RenderFillRectF(r, &q.dst);
            } else {
                CopyQuad(*c.texture, q);
            }
            ++lastBatches_;
            continue;
        }
        if (c.texture != batchTexture) {
            flush();
            batchTexture = c.texture;
        }
        const int base = static_cast<int>(batchVertices_.size());
        batchVertices_.insert(batchVertices_.end(), v, v + c.vertexCount);
        for (std::uint32_t k = 0; k < c.indexCount; ++k) batchIndices_.push_back(base + ix[k]);
    }
    flush();
    SDL_RenderSetClipRect(r, &viewClip);
}

namespace {
// Images drawn scaled or mirrored (sprites at the camera's scale, tiles, the parallax layers, a
// board on the canvas) are drawn from a copy kept at their drawn size: the software renderer
// copies pixels one to one several times faster than it scales or mirrors them.
constexpr std::size_t kScaledBudget = 32u << 20;        // bytes of kept copies
constexpr std::uint64_t kScaledKeepFrames = 120;        // drawn frames a copy is kept unused

void Modulated(SDL_Texture* t, SDL_Color c) {
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
}
}  // namespace

void Renderer::CopyQuad(const Texture& texture, const Quad& q) {
    SDL_Renderer* r = R(renderer_);
    const bool scaled = q.src.w != static_cast<int>(q.dst.w) || q.src.h != static_cast<int>(q.dst.h);
    // The kept copy's size: the unrounded size, rounded up, so an image scrolling by a fraction
    // of a pixel keeps one copy (and reaches its neighbour rather than leave a gap).
    const int w = static_cast<int>(std::ceil(q.width - 1e-3f)), h = static_cast<int>(std::ceil(q.height - 1e-3f));
    // Not for an image much larger than the view (a fade stretched past the screen's edges): its
    // copy would take more memory than it saves time.
    const long long viewArea = static_cast<long long>(view_.viewWidth) * view_.viewHeight;
    if (software_ && (scaled || q.flip != SDL_FLIP_NONE) && static_cast<long long>(w) * h <= 2 * viewArea) {
        if (auto* kept = static_cast<SDL_Texture*>(ScaledCopy(texture, q, w, h))) {
            const SDL_Rect at{static_cast<int>(q.dst.x), static_cast<int>(q.dst.y), w, h};
            Modulated(kept, q.color);
            SDL_RenderCopy(r, kept, nullptr, &at);
            return;
        }
    }
    auto* t = static_cast<SDL_Texture*>(Bind(&texture));
    if (!t) return;
    Modulated(t, q.color);
    SDL_RenderCopyExF(r, t, &q.src, &q.dst, 0.0, nullptr, q.flip);
    // Triangles multiply by the texture's modulation too: leave it neutral.
    Modulated(t, {255, 255, 255, 255});
}

void* Renderer::ScaledCopy(const Texture& texture, const Quad& q, int w, int h) {
    const int flip = static_cast<int>(q.flip);
    for (ScaledImage& s : scaled_)
        if (s.texture == &texture && s.srcX == q.src.x && s.srcY == q.src.y && s.srcW == q.src.w && s.srcH == q.src.h &&
            s.w == w && s.h == h && s.flip == flip) {
            s.lastFrame = frame_;
            return s.native;
        }
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    if (scaledBytes_ + bytes > kScaledBudget) return nullptr;
    auto* from = static_cast<SDL_Texture*>(Bind(&texture));
    if (!from) return nullptr;
    SDL_Renderer* r = R(renderer_);
    SDL_Texture* copy = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    SDL_Rect clip;
    SDL_RenderGetClipRect(r, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(r);
    // The source's pixels as they are (no blending, no tint), scaled and mirrored once.
    SDL_SetRenderTarget(r, copy);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_RenderCopyEx(r, from, &q.src, nullptr, 0.0, nullptr, q.flip);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    scaled_.push_back({&texture, q.src.x, q.src.y, q.src.w, q.src.h, w, h, flip, copy, frame_});
    scaledBytes_ += bytes;
    return copy;
}

void Renderer::ForgetScaledCopies(bool all) {
    for (std::size_t i = 0; i < scaled_.size();) {
        ScaledImage& s = scaled_[i];
        if (all || s.lastFrame + kScaledKeepFrames < frame_) {
            if (renderer_ && g_liveRenderer == id_) SDL_DestroyTexture(static_cast<SDL_Texture*>(s.native));
            scaledBytes_ -= static_cast<std::size_t>(s.w) * static_cast<std::size_t>(s.h) * 4;
            scaled_[i] = scaled_.back();
            scaled_.pop_back();
        } else {
            ++i;
        }
    }
}

bool Renderer::ReadPixel(int x, int y, Color& out) const {
    if (!renderer_ || x < 0 || y < 0 || x >= view_.targetWidth || y >= view_.targetHeight) return false;
    Uint32 px = 0;
    const SDL_Rect r{x, y, 1, 1};
    if (SDL_RenderReadPixels(R(renderer_), &r, SDL_PIXELFORMAT_RGBA32, &px, 4) != 0) return false;
    const auto* b = reinterpret_cast<const std::uint8_t*>(&px);
    out = Color(b[0] / 255.0f, b[1] / 255.0f, b[2] / 255.0f, b[3] / 255.0f);
    return true;
}

bool Renderer::SaveScreenshot(const std::string& path, std::string* err) {
    if (!renderer_) {
        if (err) *err = "no render target is open";
        return false;
    }
    DrawFrame(false);
    SDL_Surface* out = nullptr;
    bool own = false;
    if (surface_) {
        out = static_cast<SDL_Surface*>(surface_);
    } else {
        out = SDL_CreateRGBSurfaceWithFormat(0, view_.targetWidth, view_.targetHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        own = true;
        if (!out || SDL_RenderReadPixels(R(renderer_), nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch) != 0) {
            if (out) SDL_FreeSurface(out);
            if (err) *err = std::string("cannot read the frame: ") + SDL_GetError();
            return false;
        }
    }
    // The offscreen image has no meaningful alpha; write it opaque.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(out, SDL_PIXELFORMAT_RGB24, 0);
    if (own) SDL_FreeSurface(out);
    const int rc = rgb ? IMG_SavePNG(rgb, path.c_str()) : -1;
    if (rgb) SDL_FreeSurface(rgb);
    if (window_) SDL_RenderPresent(R(renderer_));
    if (rc != 0) {
        if (err) *err = path + ": cannot be written (" + IMG_GetError() + ")";
        return false;
    }
    return true;
}

}  // namespace ln

/*
 * Gathers a frame's shapes into shared vertex and index arrays, with one command per shape holding
 * its ranges, and keeps the two registries of draw sources. Rectangles and lines become quads, and
 * quads go on through AddTriangles; convex polygons write to the arrays directly. Begin() stamps
 * the current key and clip on each command, so both must be set before the shape is added. Sorting
 * then reorders commands alone.
 */
#include "engine/render/DrawList.h"

#include <algorithm>


namespace ln {

void ToBytes(Color c, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b, std::uint8_t& a) {
    // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128. Clamping first
    // keeps the result within 0..255.
    auto q = [](float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    r = q(c.r);
    g = q(c.g);
    b = q(c.b);
    a = q(c.a);
}

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    key_ = {};
    clip_[2] = -1;
    // The cull rectangle becomes practically unbounded again, so SetCullRect() has to follow
    // Clear(), not precede it.
    cull_[0] = cull_[1] = -1e30f;
    cull_[2] = cull_[3] = 1e30f;
}

void DrawList::SetCullRect(float x0, float y0, float x1, float y1) {
    cull_[0] = x0;
    cull_[1] = y0;
    cull_[2] = x1;
    cull_[3] = y1;
}

// Call this before appending geometry, because the current array ends become the command's start
// offsets. The returned reference holds only until commands_ next changes; callers fill in the
// counts before that.
DrawCommand& DrawList::Begin(const Texture* texture) {
    DrawCommand c;
    c.key = key_;
    c.submission = static_cast<std::uint32_t>(commands_.size());
    c.texture = texture;
    c.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    c.firstIndex = static_cast<std::uint32_t>(indices_.size());
    c.clipX = clip_[0];
    c.clipY = clip_[1];
    c.clipW = clip_[2];
    c.clipH = clip_[3];
    commands_.push_back(c);
    return commands_.back();
}

// Tests the bounding box, so n must be at least 1. A box that just touches the edge is kept, as is
// a slanted shape whose box overlaps though the shape itself misses.
bool DrawList::Culled(const DrawVertex* v, int n) const {
    float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, v[i].x);
        x1 = std::max(x1, v[i].x);
        y0 = std::min(y0, v[i].y);
        y1 = std::max(y1, v[i].y);
    }
    return x1 < cull_[0] || y1 < cull_[1] || x0 > cull_[2] || y0 > cull_[3];
}

void DrawList::AddQuad(const Texture* texture, const Affine2D& m, const Vec2 corners[4], const Vec2 uvs[4], Color color) {
    DrawVertex v[4];
    std::uint8_t r, g, b, a;
    ToBytes(color, r, g, b, a);
    // Tested after rounding, so an alpha of 0.001 also counts as invisible and adds no command.
    if (a == 0) return;
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = m.Apply(Vec3(corners[i]));
        v[i] = {p.x, p.y, r, g, b, a, uvs[i].x, uvs[i].y};
    }
    if (Culled(v, 4)) return;
    // Indices count from the command's own first vertex, not from the start of vertices_;
    // AddTriangles stores them without an offset.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, v, 4, kQuad, 6);
}

void DrawList::AddRect(const Affine2D& m, Vec2 mn, Vec2 mx, Color color) {
    const Vec2 c[4] = {{mn.x, mn.y}, {mx.x, mn.y}, {mx.x, mx.y}, {mn.x, mx.y}};
    const Vec2 uv[4] = {};
    AddQuad(nullptr, m, c, uv, color);
}

void DrawList::AddLine(const Affine2D& m, Vec2 a, Vec2 b, float width, Color color) {
    // The end points are transformed first and the quad is added with an identity matrix, so the
    // matrix's scale never alters the line's width. A horizontal line of width 4 gets n = (0, 2),
    // two pixels to each side.
    const Vec3 pa = m.Apply(Vec3(a)), pb = m.Apply(Vec3(b));
    Vec2 d = Vec2(pb.x - pa.x, pb.y - pa.y).Normalized();
    if (d == Vec2{}) d = {1, 0};
    const Vec2 n = Vec2(-d.y, d.x) * (width * 0.5f);
    const Vec2 c[4] = {Vec2(pa.x, pa.y) - n, Vec2(pb.x, pb.y) - n, Vec2(pb.x, pb.y) + n, Vec2(pa.x, pa.y) + n};
    const Vec2 uv[4] = {};
    AddQuad(nullptr, Affine2D{}, c, uv, color);
}

void DrawList::AddConvex(const Texture* texture, const Affine2D& m, const Vec2* points, const Vec2* uvs, int count, Color color) {
    if (count < 3) return;
    std::uint8_t r, g, b, a;
    ToBytes(color, r, g, b, a);
    if (a == 0) return;
    DrawCommand& c = Begin(texture);
    for (int i = 0; i < count; ++i) {
        const Vec3 p = m.Apply(Vec3(points[i]));
        const Vec2 uv = uvs ? uvs[i] : Vec2{};
        vertices_.push_back({p.x, p.y, r, g, b, a, uv.x, uv.y});
    }
    // Five points give (0,1,2), (0,2,3) and (0,3,4): nine indices, matching (count - 2) * 3.
    for (int i = 1; i + 1 < count; ++i) {
        indices_.push_back(0);
        indices_.push_back(i);
        indices_.push_back(i + 1);
    }
    c.vertexCount = static_cast<std::uint32_t>(count);
    c.indexCount = static_cast<std::uint32_t>((count - 2) * 3);
    // Culling comes after writing, which spares a temporary buffer for a polygon of any size. The
    // rollback pops the command last because c refers to that entry.
    if (Culled(vertices_.data() + c.firstVertex, count)) {
        vertices_.resize(c.firstVertex);
        indices_.resize(c.firstIndex);
        commands_.pop_back();
    }
}

void DrawList::AddTriangles(const Texture* texture, const DrawVertex* v, int nv, const int* idx, int ni) {
    if (nv <= 0 || ni <= 0) return;
    DrawCommand& c = Begin(texture);
    vertices_.insert(vertices_.end(), v, v + nv);
    indices_.insert(indices_.end(), idx, idx + ni);
    c.vertexCount = static_cast<std::uint32_t>(nv);
    c.indexCount = static_cast<std::uint32_t>(ni);
}

void DrawList::Sort() {
    std::sort(commands_.begin(), commands_.end(), [](const DrawCommand& x, const DrawCommand& y) {
        if (x.key.bucket != y.key.bucket) return x.key.bucket < y.key.bucket;
        if (x.key.order != y.key.order) return x.key.order < y.key.order;
        if (x.key.sequence != y.key.sequence) return x.key.sequence < y.key.sequence;
        // std::sort is not stable; the submission number, unique within the list, keeps equal keys
        // in the order they were added.
        return x.submission < y.submission;
    });
}

namespace {
std::uint64_t g_nextDrawSequence = 1;
std::vector<DrawSource*>& worldList() {
    static std::vector<DrawSource*> list;
    return list;
}
std::vector<DrawSource*>& overlayList() {
    static std::vector<DrawSource*> list;
    return list;
}
}  // namespace

DrawSource::DrawSource() : sequence_(g_nextDrawSequence++) {}

DrawSource::~DrawSource() { UnregisterDraw(); }

const std::vector<DrawSource*>& DrawSource::worldSources() { return worldList(); }
const std::vector<DrawSource*>& DrawSource::overlaySources() { return overlayList(); }

void DrawSource::RegisterWorldDraw() {
    // A slot of -1 means unregistered. A source sits in one list at most, so registering again,
    // even for the other list, does nothing until UnregisterDraw().
    if (slot_ != static_cast<std::size_t>(-1)) return;
    overlay_ = false;
    slot_ = worldList().size();
    worldList().push_back(this);
}

void DrawSource::RegisterOverlayDraw() {
    if (slot_ != static_cast<std::size_t>(-1)) return;
    overlay_ = true;
    slot_ = overlayList().size();
    overlayList().push_back(this);
}

void DrawSource::UnregisterDraw() {
    if (slot_ == static_cast<std::size_t>(-1)) return;
    auto& list = overlay_ ? overlayList() : worldList();
    const std::size_t i = slot_;
    slot_ = static_cast<std::size_t>(-1);
    if (i >= list.size() || list[i] != this) return;
    // Order in the list does not matter: the draw list sorts by key. The last entry moves into
    // the freed slot, unless it is the one leaving.
    if (i + 1 < list.size()) {
        // Removing B from [A, B, C, D] copies D into slot 1, updates D's slot_ to 1 and leaves [A,
        // D, C] after the pop. No search is needed, but a loop over the list must not unregister
        // sources as it goes.
        list[i] = list.back();
        list[i]->slot_ = i;
    }
    list.pop_back();
}

}  // namespace ln

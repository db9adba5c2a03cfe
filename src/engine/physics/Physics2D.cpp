/*
 * Forwards the static settings and query calls to the one PhysicsWorld, adapting arguments on the
 * way. Setters write through EditSettings, and those for gravity and the layer matrix also call
 * SettingsChanged so the world can react. Ray and line queries end in the world's Raycast or
 * RaycastAll, while circle and box queries share one helper each that checks the size and builds a
 * Box2D shape. Within the overlap family the single, All and NonAlloc forms run the same search
 * and differ only in who holds the result list.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace ln {
namespace {

PhysicsWorld& W() { return PhysicsWorld::Get(); }

// Guards the matrix accesses: a layer outside 0 to 31 would index past the 32 rows and shift by an
// undefined amount. The caller's name goes into the log line.
bool ValidLayer(int layer, const char* what) {
    if (layer >= 0 && layer < LayerMask::kLayerCount) return true;
    Log::Error(std::string(what) + ": layer " + std::to_string(layer) + " does not exist (layers are 0 to 31)");
    return false;
}

}  // namespace

Vec2 Physics2D::gravity() { return W().settings().gravity; }
void Physics2D::SetGravity(Vec2 g) {
    W().EditSettings().gravity = g;
    // False because the layer matrix is untouched; IgnoreLayerCollision passes true.
    W().SettingsChanged(false);
}
int Physics2D::velocityIterations() { return W().settings().velocityIterations; }
// At least one iteration is kept, so 0 or a negative count becomes 1.
void Physics2D::SetVelocityIterations(int n) { W().EditSettings().velocityIterations = std::max(n, 1); }
int Physics2D::positionIterations() { return W().settings().positionIterations; }
void Physics2D::SetPositionIterations(int n) { W().EditSettings().positionIterations = std::max(n, 1); }
bool Physics2D::queriesHitTriggers() { return W().settings().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool on) { W().EditSettings().queriesHitTriggers = on; }
bool Physics2D::queriesStartInColliders() { return W().settings().queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool on) { W().EditSettings().queriesStartInColliders = on; }

// The matrix is kept symmetric, because ShouldCollide reads only the row of one of the two layers.
// Ignoring 8 and 17 clears bit 17 in row 8 and bit 8 in row 17. A bad layer leaves both rows as
// they were.
void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1, "IgnoreLayerCollision") || !ValidLayer(layer2, "IgnoreLayerCollision")) return;
    auto& m = W().EditSettings().matrix;
    const auto a = static_cast<std::size_t>(layer1);
    const auto b = static_cast<std::size_t>(layer2);
    if (ignore) {
        m[a] &= ~(1u << layer2);
        m[b] &= ~(1u << layer1);
    } else {
        m[a] |= 1u << layer2;
        m[b] |= 1u << layer1;
    }
    W().SettingsChanged(true);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayer(layer1, "GetIgnoreLayerCollision") || !ValidLayer(layer2, "GetIgnoreLayerCollision")) return false;
    // A set bit means the layers collide, so the pair is ignored when the bit is 0.
    return (W().settings().matrix[static_cast<std::size_t>(layer1)] >> layer2 & 1u) == 0;
}

int Physics2D::GetLayerCollisionMask(int layer) {
    if (!ValidLayer(layer, "GetLayerCollisionMask")) return 0;
    // A layer that meets all 32 layers yields -1, the same value as LayerMask::kEverything.
    return static_cast<int>(W().settings().matrix[static_cast<std::size_t>(layer)]);
}

void Physics2D::SetLayerCollisionMask(int layer, int mask) {
    if (!ValidLayer(layer, "SetLayerCollisionMask")) return;
    // Going through IgnoreLayerCollision updates the other layers' rows too. For layer 3 and mask
    // 1 << 8, row 3 keeps only bit 8, and bit 3 is cleared in every row except row 8.
    for (int other = 0; other < LayerMask::kLayerCount; ++other)
        IgnoreLayerCollision(layer, other, (static_cast<unsigned>(mask) >> other & 1u) == 0);
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    return W().Raycast(origin, direction, distance, layerMask);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> out;
    W().RaycastAll(origin, direction, distance, layerMask, out);
    return out;
}

int Physics2D::RaycastNonAlloc(Vec2 origin, Vec2 direction, std::vector<RaycastHit2D>& results, float distance,
                               int layerMask) {
    return W().RaycastAll(origin, direction, distance, layerMask, results);
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, int layerMask) {
    // The direction is left unnormalised and the length is passed apart: from (0, 0) to (3, 4) the
    // ray goes along (3, 4) for 5 units.
    return W().Raycast(start, end - start, Vec2::Distance(start, end), layerMask);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vec2 start, Vec2 end, int layerMask) {
    return RaycastAll(start, end - start, Vec2::Distance(start, end), layerMask);
}

namespace {

int Circle(Vec2 center, float radius, int mask, std::vector<Collider2D*>& out) {
    out.clear();
    // Written as a negated comparison so that NaN is refused along with negative radii; a radius
    // of 0 passes. The list is already empty by then, so a refused query leaves no old results.
    if (!(radius >= 0.0f)) return 0;
    b2CircleShape s;
    s.m_p = {center.x, center.y};
    s.m_radius = radius;
    b2Transform xf;
    xf.SetIdentity();
    return W().OverlapShape(s, xf, mask, out);
}

int Box(Vec2 center, Vec2 size, float angle, int mask, std::vector<Collider2D*>& out) {
    out.clear();
    // Box2D cannot take a box without area; a box that thin touches nothing worth reporting.
    if (!(size.x > b2_linearSlop) || !(size.y > b2_linearSlop)) return 0;
    b2PolygonShape s;
    // SetAsBox takes half extents: a size of 2 by 1 becomes 1 and 0.5.
    s.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    const b2Transform xf({center.x, center.y}, b2Rot(angle * Mathf::Deg2Rad));
    return W().OverlapShape(s, xf, mask, out);
}

}  // namespace

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, int layerMask) {
    // Kept per thread so that repeated single queries reuse the list's memory. The first entry is
    // copied out before another call can clear it.
    thread_local std::vector<Collider2D*> found;
    return Circle(center, radius, layerMask, found) > 0 ? found.front() : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    Circle(center, radius, layerMask, out);
    return out;
}

int Physics2D::OverlapCircleNonAlloc(Vec2 center, float radius, std::vector<Collider2D*>& results, int layerMask) {
    return Circle(center, radius, layerMask, results);
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask) {
    thread_local std::vector<Collider2D*> found;
    return Box(center, size, angle, layerMask, found) > 0 ? found.front() : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, int layerMask) {
    std::vector<Collider2D*> out;
    Box(center, size, angle, layerMask, out);
    return out;
}

int Physics2D::OverlapBoxNonAlloc(Vec2 center, Vec2 size, float angle, std::vector<Collider2D*>& results,
                                  int layerMask) {
    return Box(center, size, angle, layerMask, results);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    thread_local std::vector<Collider2D*> found;
    return W().OverlapPoint(point, layerMask, found) > 0 ? found.front() : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    std::vector<Collider2D*> out;
    W().OverlapPoint(point, layerMask, out);
    return out;
}

int Physics2D::OverlapPointNonAlloc(Vec2 point, std::vector<Collider2D*>& results, int layerMask) {
    return W().OverlapPoint(point, layerMask, results);
}

}  // namespace ln

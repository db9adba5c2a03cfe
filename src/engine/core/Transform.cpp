/*
 * Builds local and world matrices for a tree of transforms and converts between world and local
 * values. A local setter ends in Changed(), which drops the local matrix and takes a new number
 * from the shared counter; world queries compare the numbers up the parent chain with the one
 * their kept matrix was made at. Nothing is pushed down to children, so a change costs the same
 * however large the subtree is. World setters solve for the local value through the parent's
 * matrix and then use the local setters.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace ln {

// Scales, then rotates, then translates. (a, b) is where the x axis lands and (c, d) where the y
// axis lands: 90 degrees with scale (2, 1) sends the point (1, 0) to (0, 2).
Affine2D Affine2D::TRS(Vec3 t, float degrees, Vec3 s) {
    const float r = degrees * Mathf::Deg2Rad;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    Affine2D m;
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
    m.tx = t.x;
    m.ty = t.y;
    m.tz = t.z;
    m.sz = s.z;
    return m;
}

// The right-hand matrix is applied first, so parent * child takes a child's local point to the
// parent's space.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    Affine2D m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    m.tz = sz * o.tz + tz;
    m.sz = sz * o.sz;
    return m;
}

Affine2D Affine2D::Inverse() const {
    const float det = Determinant();
    Affine2D m;
    // A zero scale on an axis cannot be undone; only the translation is then inverted, which
    // avoids dividing by zero.
    if (std::fabs(det) < 1e-12f) return Affine2D{1, 0, 0, 1, -tx, -ty, -tz, 1};  // degenerate scale
    const float inv = 1.0f / det;
    m.a = d * inv;
    m.b = -b * inv;
    m.c = -c * inv;
    m.d = a * inv;
    // The new offset must send the old one to the origin: with scale 2 and tx 6, a is 0.5 and tx
    // becomes -3.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    m.sz = std::fabs(sz) > 1e-12f ? 1.0f / sz : 1.0f;
    m.tz = -tz * m.sz;
    return m;
}

namespace {
// One counter for every transform: a change takes the next number.
std::uint64_t g_changeCounter = 0;
}  // namespace

LN_DEFINE_TYPE(Transform)
void Transform::Describe(TypeBuilder<Transform>& t) {
    // The properties are bound to the setters and not to the fields, so a write through them
    // reaches Changed().
    t.Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
        .Property("localScale", &Transform::localScale, &Transform::SetLocalScale)
        .Property("position", &Transform::position, &Transform::SetPosition)
        .Property("rotation", &Transform::rotation, &Transform::SetRotation);
}

Transform::Transform() { changeStamp_ = ++g_changeCounter; }

// Every change to a local value or to the parent has to come through here, or this transform and
// those below it would go on using stale matrices.
void Transform::Changed() {
    ++localVersion_;
    changeStamp_ = ++g_changeCounter;
    localMatrixValid_ = false;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Changed();
}

void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    Changed();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Changed();
}

const Affine2D& Transform::LocalMatrix() const {
    if (!localMatrixValid_) {
        local_ = Affine2D::TRS(localPosition_, localRotation_, localScale_);
        localMatrixValid_ = true;
    }
    return local_;
}

std::uint64_t Transform::worldVersion() const {
    // With own stamp 5, parent 9 and grandparent 3 the result is 9.
    std::uint64_t v = changeStamp_;
    for (const Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->changeStamp_);
    return v;
}

Affine2D Transform::localToWorldMatrix() const {
    // A matrix made at counter 9 goes stale when a parent changes and takes 10. A change in
    // another branch also raises the counter, but it does not appear in this chain, so the matrix
    // is kept.
    if (worldStamp_ != 0 && worldVersion() <= worldStamp_) return world_;
    // Innermost first, each parent's matrix applied on the left: the order a level's positions
    // were always computed in, kept so cached and fresh matrices are bit for bit the same.
    Affine2D m = LocalMatrix();
    for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    world_ = m;
    worldStamp_ = g_changeCounter;
    return m;
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    // The parent's matrix is enough, because an object's own rotation and scale do not move its
    // origin.
    return parent_->localToWorldMatrix().Apply(localPosition_);
}

void Transform::SetPosition(Vec3 p) {
    if (!parent_) SetLocalPosition(p);
    else SetLocalPosition(parent_->worldToLocalMatrix().Apply(p));
}

namespace {
// The world angle of a matrix's y axis; it is the one a mirroring x scale leaves alone.
float AngleOf(const Affine2D& m) {
    // TRS gives c = -sin * sy and d = cos * sy, so atan2(-c, d) returns the angle: 30 degrees
    // gives c = -0.5, d = 0.866 and 30 back.
    float deg = std::atan2(-m.c, m.d) * Mathf::Rad2Deg;
    if (deg <= -180.0f) deg += 360.0f;
    return deg;
}
// Brings an angle into the range above -180 up to and including 180: 270 becomes -90 and -190
// becomes 170. fmod keeps the sign, hence the two corrections.
float Wrap180(float deg) {
    deg = std::fmod(deg, 360.0f);
    if (deg > 180.0f) deg -= 360.0f;
    if (deg <= -180.0f) deg += 360.0f;
    return deg;
}
}  // namespace

float Transform::rotation() const {
    if (!parent_) return Wrap180(localRotation_);
    return AngleOf(localToWorldMatrix());
}

void Transform::SetRotation(float degrees) {
    if (!parent_) {
        SetLocalRotation(degrees);
        return;
    }
    const Affine2D pm = parent_->localToWorldMatrix();
    const float parentAngle = AngleOf(pm);
    // Under a mirrored parent a local rotation turns the other way.
    const float sign = pm.Determinant() < 0.0f ? -1.0f : 1.0f;
    // Under a parent mirrored in x at angle 0, a world angle of 30 needs a local angle of -30.
    SetLocalRotation(Wrap180(sign * (degrees - parentAngle)));
}

// Takes the lengths of the matrix's axes. Lengths have no sign, so a mirror is read from the
// determinant and reported on x, even when a negative y scale caused it.
Vec3 Transform::lossyScale() const {
    const Affine2D m = localToWorldMatrix();
    const float sy = std::sqrt(m.c * m.c + m.d * m.d);
    const float sx = std::sqrt(m.a * m.a + m.b * m.b) * (m.Determinant() < 0.0f ? -1.0f : 1.0f);
    return {sx, sy, m.sz};
}

Vec2 Transform::right() const { return localToWorldMatrix().ApplyVector({1, 0}).Normalized(); }
Vec2 Transform::up() const { return localToWorldMatrix().ApplyVector({0, 1}).Normalized(); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // never under its own subtree
    GameObject& go = gameObject();
    // The world pose has to be read before the links change, since these calls walk up through
    // parent_.
    const Vec3 worldPos = position();
    const float worldRot = rotation();
    const Vec3 worldScale = lossyScale();

    // A transform is listed either among its parent's children or, through its object, among the
    // scene's roots, so it leaves one list before it joins the other.
    if (parent_) std::erase(parent_->children_, this);
    else if (go.scene()) go.scene()->RemoveRoot(&go);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    else if (go.scene()) go.scene()->AddRoot(&go);

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        if (parent_) {
            const Vec3 ps = parent_->lossyScale();
            // World scale 2 under a parent of scale 4 gives local 0.5. A parent scale of 0 cannot
            // be divided out, so the world value is used as it is. The local z scale is left
            // alone.
            SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                           localScale_.z});
        } else {
            SetLocalScale({worldScale.x, worldScale.y, localScale_.z});
        }
    }
    // Without worldPositionStays no setter has run, so this call is what marks the kept world
    // matrix as stale.
    Changed();
    go.OnParentChanged();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Walks one path segment at a time, taking the first live child with that name. It does not go
// back: if the first "Sprite" has no "Hand", a second "Sprite" is not tried. An empty path returns
// this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : cur->children_)
            if (c->gameObject().name == part && !c->gameObject().destroyed()) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        const Scene* s = gameObject().scene();
        if (!s) return 0;
        const auto& roots = s->roots();
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == &gameObject()) return static_cast<int>(i);
        return 0;
    }
    const auto& list = parent_->children_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == this) return static_cast<int>(i);
    return 0;
}

// Roots are left where they are. The index is clamped after removal: for one of three children,
// index 5 becomes 2, the last place. The order does not enter the matrices, so Changed() is not
// needed.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    std::erase(list, this);
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace ln


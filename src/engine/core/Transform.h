// Position, z rotation (degrees, counter-clockwise) and scale of an object, relative to its parent.
// A negative x scale mirrors the object and everything under it (how sprites face left).
// World accessors compose the parent chain; setting a world value solves for the local one.
// The world matrix is kept between queries and made again only when a local value of the
// transform or of one of its parents changed, or the chain was re-parented, since it was made
// (each change takes a new number from one counter; a kept matrix is good while no transform up
// its chain holds a number above the one it was made at). It is made in the same order of
// products as a fresh one, so a kept matrix and a new one agree to the last bit.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ln {

// A 2D affine transform with a separate z offset: [a c tx; b d ty], z = tz.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0, sz = 1;

    static Affine2D TRS(Vec3 t, float degrees, Vec3 s);
    Affine2D operator*(const Affine2D& o) const;
    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D Inverse() const;
    float Determinant() const { return a * d - b * c; }
};

class Transform final : public Component {
    LN_TYPE(Transform, Component)

public:
    Transform();

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    void SetPosition(Vec3 p);
    float rotation() const;  // world z angle in degrees, -180..180
    void SetRotation(float degrees);
    Vec3 lossyScale() const;

    void Translate(Vec3 delta) { SetPosition(position() + delta); }
    void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

    // World direction of the local x and y axes (unit length).
    Vec2 right() const;
    Vec2 up() const;

    Affine2D localToWorldMatrix() const;
    Affine2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return localToWorldMatrix().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocalMatrix().Apply(world); }
    Vec2 TransformDirection(Vec2 local) const { return localToWorldMatrix().ApplyVector(local); }

    Transform* parent() const { return parent_; }
    // Re-parents (null: to the scene root). With worldPositionStays the world pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Finds a descendant by a relative path of names ("Sprite/Hand"), active or not.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Bumped whenever this transform's local values change (renderers and physics compare it).
    std::uint32_t localVersion() const { return localVersion_; }
    // Changes whenever the world matrix may have: the latest change of a local value or of the
    // parent anywhere up the chain (it only grows).
    std::uint64_t worldVersion() const;

private:
    friend class GameObject;
    friend class Engine;

    void Changed();
    const Affine2D& LocalMatrix() const;

    Vec3 localPosition_{};
    float localRotation_ = 0.0f;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint32_t localVersion_ = 0;
    std::uint64_t changeStamp_ = 0;           // the counter's number at the last local change
    mutable std::uint64_t worldStamp_ = 0;    // the counter's number when world_ was made (0: never)
    mutable bool localMatrixValid_ = false;
    mutable Affine2D local_;                  // TRS of the local values
    mutable Affine2D world_;                  // local to world, as of worldStamp_
};

}  // namespace ln

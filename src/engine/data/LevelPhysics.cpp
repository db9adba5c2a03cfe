/*
 * Turns a Terrain's geometry into collider components on the Terrain's own object, and copies
 * scene settings into the physics module. Each shape gets a new component, then its points or
 * size, then the shared trigger flag and friction from Configure. The settings half writes through
 * static calls on LayerMask and Physics2D rather than into an object, so SaveLayerNames has to run
 * before ApplyLayerNames if RestoreLayerNames is to bring the earlier names back.
 */
#include "engine/data/LevelPhysics.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/PolygonSplitter.h"
#include "engine/data/SceneSettings.h"
#include "engine/data/Terrain.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace ln {
namespace {

void Configure(Collider2D& c, const Terrain& t) {
    c.SetIsTrigger(t.isTrigger);
    c.SetFriction(t.friction);
}

}  // namespace

void LevelPhysics::AttachTerrainColliders(Terrain& terrain) {
    GameObject& go = terrain.gameObject();
    const TerrainGeometry& g = terrain.geometry;
    for (const auto& b : g.boxes) {
        // Only an angle of exactly zero takes this branch, because size and offset carry no
        // rotation; a box turned by 90 degrees also becomes a polygon.
        if (b.angle == 0.0f) {
            auto* box = go.AddComponent<BoxCollider2D>();
            box->SetSize(b.size);
            box->SetOffset(b.center);
            Configure(*box, terrain);
            continue;
        }
        // A turned box is its four corners.
        const float a = b.angle * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
        std::vector<Vec2> corners;
        for (const Vec2 k : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
            // Scales the unit corner to the box, then rotates it about the centre: size (4, 2) at
            // 90 degrees takes corner (-0.5, -0.5) to h = (-2, -1) and then to (1, -2) from the
            // centre.
            const Vec2 h{k.x * b.size.x, k.y * b.size.y};
            corners.push_back(b.center + Vec2{h.x * c - h.y * s, h.x * s + h.y * c});
        }
        auto* poly = go.AddComponent<PolygonCollider2D>();
        poly->SetPoints(corners);
        Configure(*poly, terrain);
    }
    for (const auto& piece : g.polygons) {
        auto* poly = go.AddComponent<PolygonCollider2D>();
        poly->SetPoints(piece);
        Configure(*poly, terrain);
    }
    for (const auto& chain : g.chains) {
        std::vector<Vec2> points = chain.points;
        if (chain.loop && points.size() >= 3 && PolygonSplitter::SignedArea(points) < 0.0f) {
            // The outline of a hole (clockwise: the solid is around it). A closed edge collider
            // is solid from outside its loop, which here is the wrong side, so the hole's outline
            // becomes an open line (solid on both sides) and its closing segment another.
            for (const auto& part : {points, std::vector<Vec2>{points.back(), points.front()}}) {
                auto* edge = go.AddComponent<EdgeCollider2D>();
                edge->SetPoints(part);
                Configure(*edge, terrain);
            }
            continue;
        }
        // Repeating the first point closes the loop, so four corners become five points. The empty
        // check keeps front() off an empty list.
        if (chain.loop && !points.empty()) points.push_back(points.front());
        auto* edge = go.AddComponent<EdgeCollider2D>();
        edge->SetPoints(points);
        Configure(*edge, terrain);
    }
    for (const auto& circle : g.circles) {
        auto* c = go.AddComponent<CircleCollider2D>();
        c->SetRadius(circle.radius);
        c->SetOffset(circle.center);
        Configure(*c, terrain);
    }
}

void LevelPhysics::ApplyLayerNames(const SceneSettings& settings) {
    // A short list leaves the remaining layers alone, entries past kLayerCount are ignored, and an
    // empty entry keeps the name the layer already has.
    for (int i = 0; i < SceneSettings::kLayerCount && i < static_cast<int>(settings.layerNames.size()); ++i)
        if (!settings.layerNames[static_cast<std::size_t>(i)].empty())
            LayerMask::SetLayerName(i, settings.layerNames[static_cast<std::size_t>(i)]);
}

void LevelPhysics::ApplySceneSettings(const SceneSettings& settings) {
    Physics2D::SetGravity(settings.gravity);
    for (int i = 0; i < SceneSettings::kLayerCount && i < static_cast<int>(settings.collisionMatrix.size()); ++i)
        Physics2D::SetLayerCollisionMask(i, settings.collisionMatrix[static_cast<std::size_t>(i)]);
}

LevelPhysics::LayerNames LevelPhysics::SaveLayerNames() {
    LayerNames names;
    for (int i = 0; i < 32; ++i) names[static_cast<std::size_t>(i)] = LayerMask::LayerToName(i);
    return names;
}

void LevelPhysics::RestoreLayerNames(const LayerNames& names) {
    // Writes every slot back, empty names included, unlike ApplyLayerNames, so slots that were
    // unnamed before are covered too.
    for (int i = 0; i < 32; ++i) LayerMask::SetLayerName(i, names[static_cast<std::size_t>(i)]);
}

}  // namespace ln

// Private to the physics module: the engine system that owns the Box2D world and bridges it to
// bodies, colliders, callbacks and queries. Game code uses Rigidbody2D, the colliders and
// Physics2D; only the module's .cpp files include this header (and the level benchmark, which
// steps the same Box2D world raw beside ours).
//
// One class over several files, cut where Box2D cuts its own: the world and its step
// (PhysicsWorld.cpp), body and collider records (PhysicsBodies.cpp), fixture building
// (PhysicsFixtures.cpp), contact tracking and dispatch with the forces callbacks keep for the
// next step (PhysicsContacts.cpp), queries (PhysicsQueries.cpp).
//
// Every Box2D pointer lives in the records here; components hold a record index. A collider's
// fixtures are destroyed before its record goes, and a body's records drop their fixture pointers
// before the body is destroyed, whatever order components are freed in.
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactForceQueue.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/ShapeList.h"

namespace ln {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct PhysicsSettings {
    Vec2 gravity{0.0f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    std::array<std::uint32_t, 32> matrix = AllLayers();  // bit b of row a: layers a and b meet

    static std::array<std::uint32_t, 32> AllLayers() {
        std::array<std::uint32_t, 32> m{};
        m.fill(0xFFFFFFFFu);
        return m;
    }
};

class PhysicsWorld final : public EngineSystem, private b2ContactFilter, private b2ContactListener {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Get() { return Engine::Get().System<PhysicsWorld>(); }

    void FixedStep() override;
    void Render() override;
    void SceneLoaded(Scene& scene) override;

    // Settings: while a scene is being built, reads and writes go to that scene's settings, which
    // replace the running ones when it becomes active.
    const PhysicsSettings& settings() const;
    PhysicsSettings& EditSettings();
    void SettingsChanged(bool matrixChanged);
    std::array<std::string, 32>& layerNames() { return layerNames_; }

    // Bodies.
    void BodyEnter(Rigidbody2D& rb);
    void BodyLeave(Rigidbody2D& rb);
    void BodyRemoved(Rigidbody2D& rb);
    b2Body* BodyOf(const Rigidbody2D& rb) const;
    void BodyTypeChanged(Rigidbody2D& rb);
    void BodyMassChanged(Rigidbody2D& rb);
    void BodyFixedRotationChanged(Rigidbody2D& rb);
    void SetMoveTarget(Rigidbody2D& rb, Vec2 target);
    void SetMoveRotation(Rigidbody2D& rb, float degrees);
    void Teleport(Rigidbody2D& rb, Vec2 position, float degrees, bool setPosition, bool setRotation);
    // A force added to rb while a collision enter or stay callback of a pair with rb in it is
    // told: it is kept for the next step and acts only if the pair still touches then (see
    // ContactForceQueue.h). False when no such callback runs; the caller applies it at once.
    bool DeferContactForce(const Rigidbody2D& rb, Vec2 force, Vec2 point, bool atCenter);

    // Colliders.
    void ColliderEnter(Collider2D& c);
    void ColliderLeave(Collider2D& c);
    void ColliderRebuild(Collider2D& c);
    void ColliderRefilter(Collider2D& c);
    void ColliderReparented(Collider2D& c);
    Rigidbody2D* HostOf(const Collider2D& c) const;
    bool ColliderBounds(const Collider2D& c, Vec2& lo, Vec2& hi) const;
    bool ColliderContains(const Collider2D& c, Vec2 p) const;
    bool Touching(const Collider2D& a, const Collider2D& b) const;

    // Queries (see Physics2D.h).
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int mask);
    int RaycastAll(Vec2 origin, Vec2 direction, float distance, int mask, std::vector<RaycastHit2D>& out);
    int OverlapShape(const b2Shape& shape, const b2Transform& xf, int mask, std::vector<Collider2D*>& out);
    int OverlapPoint(Vec2 p, int mask, std::vector<Collider2D*>& out);

    // Diagnostics for tests and benchmarks.
    int bodyCount() const { return world_->GetBodyCount(); }
    int fixtureCount() const;
    std::size_t touchingPairCount() const { return touching_.size(); }

private:
    struct BodyRecord {
        bool used = false;
        Rigidbody2D* rb = nullptr;       // null: the static host of one collider without a body
        Transform* transform = nullptr;  // the object whose pose the body follows
        b2Body* body = nullptr;
        int firstCollider = -1;
        std::uint64_t sig = 0;  // the transform chain's versions at the last sync
        Vec2 pos;               // the transform's world pose at the last sync
        float rot = 0.0f;
        b2Vec2 bodyPos{0, 0};   // the body's pose at the last sync
        float bodyAngle = 0.0f;
        b2Vec2 velBefore{0, 0};
        bool hasMove = false;
        b2Vec2 moveTarget{0, 0};
        bool hasMoveRotation = false;
        float moveRotation = 0.0f;  // radians
        b2Vec2 savedVelocity{0, 0};
        float savedAngular = 0.0f;
        b2Vec2 frozen{0, 0};
        bool outOfReach = false;  // its transform was moved beyond the world's reach (logged once)
    };
    struct ColliderRecord {
        bool used = false;
        Collider2D* collider = nullptr;
        int host = -1;
        int next = -1;  // next collider of the same host
        std::vector<b2Fixture*> fixtures;
        std::uint64_t sig = 0;
        Affine2D built;  // collider space -> body space of the current fixtures
        std::string lastError;
    };
    struct PairState {
        bool used = false;
        std::uint32_t gen = 0;
        std::uint64_t keyLo = 0;
        std::uint64_t keyHi = 0;
        Ref<Collider2D> lo;
        Ref<Collider2D> hi;
        bool trigger = false;
        bool toldLo = false;
        bool toldHi = false;
        bool exiting = false;
        int pointsBegin = 0;
        int pointsCount = 0;
        Vec2 relVel;  // hi's velocity minus lo's
    };
    struct PairEvent {
        int slot;
        std::uint32_t gen;
    };
    struct PointData {
        Vec2 point;
        Vec2 normal;  // pointing from hi toward lo
        float separation;
    };
    struct TouchEntry {
        std::uint64_t lo;
        std::uint64_t hi;
        b2Contact* contact;
        bool loIsA;
    };
    enum class Phase { Enter, Stay, Exit };
    struct RayWalk;
    struct OverlapWalk;

    // The world (PhysicsWorld.cpp): settings and the step.
    bool Building() const;
    void ApplySettings(bool matrixChanged);
    void RefilterAll();
    void SweepDestroyed();
    void SyncBeforeStep(float dt);
    void FinishStep(float dt);

    // Records of bodies and colliders (PhysicsBodies.cpp).
    int AllocBody();
    void FreeBody(int h);
    int AllocCollider();
    int RecordFor(Rigidbody2D& rb);
    void CreateBody(int h);
    // Whether a pose is one Box2D can take: finite and within PhysicsLimits::kWorldExtent. When it
    // is not, the body's owner is named in the log with `outcome` (once until it comes back).
    bool InReach(BodyRecord& r, Vec2 position, float degrees, const char* outcome);
    void Link(int c, int h);
    void Unlink(int c);
    Rigidbody2D* FindHost(const Collider2D& c) const;
    void ApplyBodyType(int h);
    void WakeTouching(b2Body* body);
    void Reattach(Collider2D& c);
    int RecordOf(b2Fixture* f) const { return static_cast<int>(f->GetUserData().pointer) - 1; }

    // Fixtures and mass (PhysicsFixtures.cpp).
    void BuildFixtures(int c);
    void DestroyFixtures(int c);
    void ApplyMass(int h);
    Affine2D RelativeMatrix(int c) const;

    // Contact tracking and dispatch (PhysicsContacts.cpp).
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void CollectPairs();
    void Dispatch();
    void EndPairsOf(const Collider2D& c);
    void DrainIfIdle();
    void DrainExits();
    void DeliverEnterOrStay(PairEvent e, Phase phase);
    void DeliverExit(PairEvent e);
    bool Live(const Collider2D* c) const;
    void Tell(Collider2D& own, Collider2D& other, const PairState& p, bool ownIsLo, Phase phase);
    void SendToObject(GameObject& go, Collider2D& other, const Collision2D* collision, bool trigger, Phase phase);
    int NewPair(const TouchEntry& t, bool trigger);
    void FreePair(int slot);
    bool Current(const PairEvent& e) const;
    void RemoveFromTouching(int slot);

    // Queries (PhysicsQueries.cpp).
    bool Accept(int c, int mask) const;

    std::unique_ptr<b2World> world_;
    PhysicsSettings current_;
    PhysicsSettings staged_;
    const Scene* stagedFor_ = nullptr;
    std::array<std::string, 32> layerNames_;

    std::vector<BodyRecord> bodies_;
    std::vector<int> freeBodies_;
    std::vector<ColliderRecord> colliders_;
    std::vector<int> freeColliders_;

    std::vector<PairState> pairs_;
    std::vector<int> freePairs_;
    std::vector<int> touching_;      // pair slots, sorted by (keyLo, keyHi)
    std::vector<int> nextTouching_;
    std::vector<TouchEntry> entries_;
    std::vector<PointData> points_;
    std::vector<PairEvent> exits_;
    std::vector<PairEvent> enters_;
    std::vector<PairEvent> stays_;
    std::vector<PairEvent> pendingExits_;
    Collision2D collision_;

    bool inStep_ = false;
    bool dispatching_ = false;
    int telling_ = -1;  // the solid pair whose enter or stay callbacks run, or -1
    ContactForceQueue contactForces_;
    int holdDrain_ = 0;

    detail::ShapeList shapes_;
    std::vector<Vec2> scratchPoints_;
    std::vector<std::vector<Vec2>> scratchPieces_;
    std::vector<Collider2D*> scratchColliders_;
    std::vector<int> scratchIndices_;
    std::vector<RaycastHit2D> scratchHits_;
};

}  // namespace ln

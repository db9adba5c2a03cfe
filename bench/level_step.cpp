// A level of the game in play, as the headless game runs it: the engine's and the game's types,
// the shipped assets, an in-memory profile, the null audio backend, the input, UI and rewarded
// video systems and a headless renderer that draws nothing.
//
//   BM_LevelStep/STAND      one fixed step of game time (0.02 s: one physics tick with every
//                           FixedUpdate, the contact and trigger callbacks, then the frame's Update,
//                           routines, animators, tweens and LateUpdate; no drawing) with the ninja
//                           standing shielded at STAND, so that the soldiers around him wake, the one
//                           beside him spots him and comes for him, and his swings strike sparks
//                           instead of killing the ninja; "start" is where the level starts him, then
//                           one stand beside each soldier ("LinhGacKG@26");
//   BM_RawPhysicsStep/STAND the same world copied body by body and fixture by fixture into a bare
//                           Box2D world (same shapes, materials, masses, sleep states and layer
//                           matrix), stepped with the same settings while every moving body is driven
//                           along the path it took in the level (recorded from the level's own steps),
//                           so the physics work matches; "level_to_raw" is the level step's cost over
//                           the raw step's, measured in the same run, and "game_side_us" the level
//                           step's cost less the raw step's (what the engine and the game add);
//   BM_LevelStep/Traps:STAND, BM_RawPhysicsStep/Traps:STAND
//                           the same on the traps' test level, with the ninja standing among one
//                           group of traps so that they run their cycles around him (the flame and
//                           cloud traps act within 20 units of him, the beam within 23): "start",
//                           "sprung@46" (spikes, the demon totem, the saw, the fire totem and vent),
//                           "electric@117" (the storm cloud, the beam, the spout), "poison@137" (the
//                           spout, the alternating jets, the beam); his deaths are switched off, so
//                           every strike and burst goes on. The static bodies that traps make and
//                           remove (the fire totem's flame copies, zones switched on and off) are left
//                           standing in the raw copy as they were when it was made;
//   BM_LevelStep/RangedAndFlying:STAND, BM_RawPhysicsStep/RangedAndFlying:STAND
//                           the same on the ranged and flying enemies' test level, with the ninja
//                           standing where one of them fires or comes at him, his deaths switched
//                           off and his shield endless: "gunner@34" (its shots spark off him),
//                           "sniper@57", "archer@80" and "darter@99" (on each one's line: it fires
//                           every cool-down), "summoner@168" (its five minions swing at him) and
//                           "air@200" (the small flyer stings him). The bomb thrower is left out:
//                           each throw is a new copy of its grenade template;
//   BM_LevelDrawnFrame/STAND
//                           a frame as a window runs it at 60 Hz: the engine frame (a fixed tick on
//                           five frames of six) and the picture drawn at 1280 x 720 by the software
//                           renderer; "draw_ms" is the drawing alone, "logic_ms" the rest;
//   BM_HudLayoutUnchanged   the canvases' layout on a frame where nothing in the UI changed (the
//                           level settled at its start), as the UI's input phase asks for it;
//   BM_LevelFirstLoad       loading the level to its first frame from nothing cached (map, tileset,
//                           prefabs, atlases, animator controllers and sound clips read and parsed),
//   BM_LevelReload          with the asset database warm (a retry or a restart from the pause menu),
//                           and
//   BM_LevelFirstDrawnFrame from nothing cached to the first frame drawn: the load, the first frame,
//                           and its picture (atlas images decoded, glyphs rendered);
//   BM_GroveLevelFirstLoad/TrucN and BM_GroveLevelReload/TrucN
//                           the same two loads for every grove level the build has.
//
// Heap allocations per step are counted once the level has settled (the target is none; Box2D's
// own pools are not counted). The null audio backend keeps a record of the cues it is asked to
// play, which a device backend does not; its list allocates a slot per record until it is full
// (then reuses them), and "audio_records_per_step" shows how many of the counted allocations can
// come from it.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/EngineTypes.h"
#include "engine/audio/Audio.h"
#include "engine/core/AppInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/data/Assets.h"
#include "engine/data/LevelLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/services/RewardedVideo.h"
#include "engine/ui/EventSystem.h"
#include "game/GameTypes.h"
#include "game/enemies/HomingEnemy.h"
#include "game/enemies/LineShooter.h"
#include "game/enemies/LinhCauGai.h"
#include "game/enemies/Soldier.h"
#include "game/player/NinjaMovementScript.h"
#include "game/traps/hazards/TrapBase.h"
#include "support/AllocCounter.h"
#include "support/GameSetUp.h"
#include "support/SceneLoads.h"

namespace {

// The levels measured: a grove level with its soldiers, the traps' test level and the ranged and
// flying enemies' test level.
constexpr const char* kLevel = "Truc5";
constexpr const char* kTrapsLevel = "Traps";
constexpr const char* kRangedLevel = "RangedAndFlying";

constexpr double kStep = ln::TimeState::kFixedDelta;
constexpr int kSettleSteps = 150;    // the fade-in ends and the ninja gets control
constexpr int kWarmupSteps = 500;    // soldiers spot the ninja, close in and swing; pools fill
constexpr int kRecordedSteps = 500;  // the path every body takes, replayed by the raw world
constexpr float kTestFloorMiddle = 2.635f;  // the ninja standing on a test level's floor

// A test level's stands: where the ninja stands (NaN: where the level starts him).
struct Stand {
    const char* name;
    float x;
};
const Stand kTrapStands[] = {
    {"start", std::nanf("")}, {"sprung@46", 46.0f}, {"electric@117", 117.0f}, {"poison@137", 137.0f}};
const Stand kRangedStands[] = {{"gunner@34", 34.0f},  {"sniper@57", 57.0f},     {"archer@80", 80.0f},
                               {"darter@99", 99.0f}, {"summoner@168", 168.0f}, {"air@200", 200.0f}};
// A soldier pressing on the ninja shoves him along a little each swing until he is out of the
// soldier's patrol and the fight ends; he is put back on his spot this often (untimed, and the
// allocations of putting him back are not counted).
constexpr int kReplaceEvery = 500;

// ---- the game (set up by lnbench::SetUpGame, as the headless program sets it up) ----

// Writes a registered field, as the console's `set PATH COMP.FIELD JSON` does.
bool SetField(ln::GameObject& go, const std::string& component, const std::string& field, const nlohmann::json& value,
              std::string& err) {
    for (const auto& c : go.components())
        for (const ln::TypeInfo* t = &c->GetType(); t; t = t->base())
            if (t->name() == component) {
                const ln::FieldInfo* f = c->GetType().FindField(field);
                if (!f) {
                    err = component + " has no field '" + field + "'";
                    return false;
                }
                ln::FieldContext ctx;
                return f->set(*c, value, ctx, err);
            }
    err = "object '" + go.name + "' has no component '" + component + "'";
    return false;
}

struct SoldierCount {
    int all = 0;
    int awake = 0;     // inside the activation window
    int chasing = 0;   // spotted the ninja or swinging at him (a minion comes for him whenever awake)
};

SoldierCount CountSoldiers() {
    SoldierCount n;
    for (game::Soldier* s : ln::GameObject::FindObjectsOfType<game::Soldier>(true)) {
        if (s->EnemyDead) continue;
        ++n.all;
        if (s->active) ++n.awake;
        if (s->canSeePlayer || s->attacking || (s->active && dynamic_cast<game::LinhCauGai*>(s))) ++n.chasing;
    }
    return n;
}

// The living soldiers of the level, left to right.
std::vector<game::Soldier*> SoldiersByX() {
    std::vector<game::Soldier*> soldiers;
    for (game::Soldier* s : ln::GameObject::FindObjectsOfType<game::Soldier>(true))
        if (!s->EnemyDead) soldiers.push_back(s);
    std::stable_sort(soldiers.begin(), soldiers.end(), [](game::Soldier* a, game::Soldier* b) {
        return a->transform().position().x < b->transform().position().x;
    });
    return soldiers;
}

b2World* EngineWorld() {
    for (ln::Rigidbody2D* rb : ln::GameObject::FindObjectsOfType<ln::Rigidbody2D>(false))
        if (b2Body* b = ln::PhysicsWorld::Get().BodyOf(*rb)) return b->GetWorld();
    return nullptr;
}

// ---- the raw copy of the engine's Box2D world ----

// The engine's layer matrix as a table over classes of fixtures: fixtures whose answers from the
// engine's own contact filter agree against every fixture of the world share a class (in the
// level these are the layers), and a raw fixture carries its class in its user data.
class CopiedFilter final : public b2ContactFilter {
public:
    std::vector<std::vector<bool>> meets;  // [class][class]
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return meets[a->GetUserData().pointer][b->GetUserData().pointer];
    }
};

// The class of every fixture of the engine world, in body and fixture order.
std::vector<std::size_t> FixtureClasses(b2World& src, CopiedFilter& filter) {
    b2ContactFilter& engine = *src.GetContactManager().m_contactFilter;
    std::vector<b2Fixture*> all;
    for (b2Body* b = src.GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) all.push_back(f);
    std::vector<std::vector<bool>> rows(all.size(), std::vector<bool>(all.size()));
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = 0; j < all.size(); ++j) rows[i][j] = engine.ShouldCollide(all[i], all[j]);
    std::vector<std::size_t> classOf(all.size()), reps;
    for (std::size_t i = 0; i < all.size(); ++i) {
        std::size_t c = 0;
        while (c < reps.size() && rows[reps[c]] != rows[i]) ++c;
        if (c == reps.size()) reps.push_back(i);
        classOf[i] = c;
    }
    filter.meets.assign(reps.size(), std::vector<bool>(reps.size()));
    for (std::size_t a = 0; a < reps.size(); ++a)
        for (std::size_t b = 0; b < reps.size(); ++b) filter.meets[a][b] = rows[reps[a]][reps[b]];
    return classOf;
}

struct BodyState {
    b2Vec2 position;
    float angle = 0.0f;
    b2Vec2 velocity;
    float angularVelocity = 0.0f;
    bool awake = false;
};

struct RawWorld {
    std::unique_ptr<b2World> world;
    std::unique_ptr<CopiedFilter> filter;
    std::vector<b2Body*> engineBodies;  // in the engine world's body order
    std::vector<b2Body*> bodies;        // the copies, same order
    std::vector<std::vector<BodyState>> path;  // per recorded step, per body: after the step
    int velocityIterations = 8;
    int positionIterations = 3;
    int fixtures = 0;
    std::size_t cursor = 0;
    std::size_t fixtureClasses() const { return filter ? filter->meets.size() : 0; }
};

BodyState StateOf(const b2Body* b) {
    return {b->GetPosition(), b->GetAngle(), b->GetLinearVelocity(), b->GetAngularVelocity(), b->IsAwake()};
}

void CopyWorld(b2World& src, RawWorld& raw) {
    raw.world = std::make_unique<b2World>(src.GetGravity());
    raw.world->SetAllowSleeping(src.GetAllowSleeping());
    raw.world->SetWarmStarting(src.GetWarmStarting());
    raw.world->SetContinuousPhysics(src.GetContinuousPhysics());
    raw.world->SetSubStepping(src.GetSubStepping());
    raw.filter = std::make_unique<CopiedFilter>();
    const std::vector<std::size_t> classes = FixtureClasses(src, *raw.filter);
    raw.world->SetContactFilter(raw.filter.get());
    const ln::PhysicsSettings& s = ln::PhysicsWorld::Get().settings();
    raw.velocityIterations = s.velocityIterations;
    raw.positionIterations = s.positionIterations;
    for (b2Body* b = src.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.allowSleep = b->IsSleepingAllowed();
        def.awake = b->IsAwake();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.enabled = b->IsEnabled();
        def.gravityScale = b->GetGravityScale();
        b2Body* copy = raw.world->CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();  // Box2D clones it
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.restitutionThreshold = f->GetRestitutionThreshold();
            fd.density = f->GetDensity();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            fd.userData.pointer = classes[static_cast<std::size_t>(raw.fixtures)];
            copy->CreateFixture(&fd);
            ++raw.fixtures;
        }
        if (b->GetType() == b2_dynamicBody) {
            b2MassData mass;
            b->GetMassData(&mass);
            copy->SetMassData(&mass);
        }
        copy->SetAwake(b->IsAwake());
        raw.engineBodies.push_back(b);
        raw.bodies.push_back(copy);
    }
}

// Whether the level's moving bodies are still the copied ones. Static bodies may come and go (a
// trap's short-lived flame, a zone switched on and off): the copy keeps the ones it has, standing
// where they were, and `present` says which of them the level still has.
bool SameMovingBodies(b2World& src, const RawWorld& raw, std::vector<char>& present) {
    present.assign(raw.engineBodies.size(), 0);
    for (b2Body* b = src.GetBodyList(); b; b = b->GetNext()) {
        const auto it = std::find(raw.engineBodies.begin(), raw.engineBodies.end(), b);
        if (it == raw.engineBodies.end()) {
            if (b->GetType() != b2_staticBody) return false;  // a moving body the copy lacks
            continue;
        }
        present[static_cast<std::size_t>(it - raw.engineBodies.begin())] = 1;
    }
    for (std::size_t i = 0; i < present.size(); ++i)
        if (!present[i] && raw.bodies[i]->GetType() != b2_staticBody) return false;  // a moving body gone
    return true;
}

// One raw step: every moving body starts where the level had it before this step (put back there
// when the raw world drifted, as the game's scripts place soldiers every tick) with the velocity
// that carries it to where the level had it after the step; then Box2D steps.
void RawStep(RawWorld& raw) {
    const std::size_t n = raw.path.size();
    const std::vector<BodyState>& before = raw.path[(raw.cursor + n - 1) % n];
    const std::vector<BodyState>& after = raw.path[raw.cursor];
    raw.cursor = (raw.cursor + 1) % n;
    const b2Vec2 g = raw.world->GetGravity();
    for (std::size_t i = 0; i < raw.bodies.size(); ++i) {
        b2Body* b = raw.bodies[i];
        if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
        const BodyState& from = before[i];
        const BodyState& to = after[i];
        if (!to.awake) {
            if (b->IsAwake()) b->SetAwake(false);
            continue;
        }
        const b2Vec2 d = b->GetPosition() - from.position;
        if (d.LengthSquared() > 1e-6f || std::fabs(b->GetAngle() - from.angle) > 1e-3f) b->SetTransform(from.position, from.angle);
        b2Vec2 v = to.velocity;
        if (b->GetType() == b2_dynamicBody) v -= static_cast<float>(kStep) * b->GetGravityScale() * g;
        b->SetLinearVelocity(v);
        b->SetAngularVelocity(to.angularVelocity);
        b->SetAwake(true);
    }
    raw.world->Step(static_cast<float>(kStep), raw.velocityIterations, raw.positionIterations);
}

// ---- the level in play, one stand at a time ----
//
// A soldier chases the ninja only while the ninja is between his outer markers, and the levels
// give each soldier a patrol of his own, so one spot wakes the soldiers within the activation
// window but sets only the nearest on the ninja. Each stand puts the ninja beside one soldier
// (stand -1 leaves him where the level starts him); together the stands have every soldier of
// the level spotting and chasing him.

struct Play {
    const char* level = kLevel;
    int stand = -2;
    ln::Ref<ln::GameObject> ninja;
    nlohmann::json spot;  // where the ninja stands (world position), null: where the level put him
    std::vector<game::Soldier*> soldiers;  // as the level places them, left to right
    std::vector<ln::Vec3> placed;          // where it places them
    std::unique_ptr<ln::Engine> engine;
    RawWorld raw;  // declared after the engine: destroyed first
    std::string error;
    double levelNsPerStep = 0.0;
    bool ready = false;
};

std::unique_ptr<Play> g_play;

// Loads the level and lets the fade-in end.
bool StartLevel(Play& p) {
    p.engine = std::make_unique<ln::Engine>();
    lnbench::SetUpGame(*p.engine);
    if (!ln::SceneManager::LoadSceneNow(p.level, &p.error)) return false;
    p.soldiers = SoldiersByX();
    std::vector<ln::Vec3> placed;
    for (game::Soldier* s : p.soldiers) placed.push_back(s->transform().position());
    p.placed = std::move(placed);
    for (int i = 0; i < kSettleSteps; ++i) p.engine->Frame(kStep);
    return true;
}

// The names of the stands: "start", then "<soldier class>@<x>" for each soldier.
std::vector<std::string> StandNames() {
    Play probe;
    std::vector<std::string> names{"start"};
    if (!StartLevel(probe)) return names;
    for (std::size_t i = 0; i < probe.soldiers.size(); ++i)
        names.push_back(probe.soldiers[i]->GetType().name() + "@" + std::to_string(static_cast<int>(std::lround(probe.placed[i].x))));
    return names;
}

// Records the path every body of the level takes over the next steps into the raw copy; a moving
// body made or removed meanwhile restarts the recording (a few times at most).
void Record(Play& p, int steps) {
    b2World* world = EngineWorld();
    if (!world) {
        p.error = std::string(p.level) + " has no body in the physics world";
        return;
    }
    std::vector<char> present;
    for (int attempt = 0; attempt < 4 && !p.ready; ++attempt) {
        p.raw = RawWorld{};
        CopyWorld(*world, p.raw);
        p.raw.path.push_back({});
        for (b2Body* b : p.raw.engineBodies) p.raw.path.back().push_back(StateOf(b));
        bool same = true;
        for (int i = 0; i < steps && same; ++i) {
            p.engine->Frame(kStep);
            same = SameMovingBodies(*world, p.raw, present);
            if (!same) break;
            // A static body the level removed keeps its last state (it never moved).
            std::vector<BodyState> states = p.raw.path.back();
            for (std::size_t b = 0; b < p.raw.engineBodies.size(); ++b)
                if (present[b]) states[b] = StateOf(p.raw.engineBodies[b]);
            p.raw.path.push_back(std::move(states));
        }
        p.ready = same;
    }
    if (!p.ready) p.error = "bodies kept being made or removed while the level's steps were recorded";
    // The copy starts from the recording's first state; the cursor walks the recorded steps.
    p.raw.cursor = 1;
}

// A shield that does not run out (it lasts while the game time is below tgbv): swings strike
// sparks off him instead of killing him, so the fight goes on.
bool EndlessShield(Play& p) { return SetField(*p.ninja, "NinjaMovementScript", "tgbv", 1.0e9, p.error); }

// The level played at a stand, built on first use (one engine at a time: a new stand or a load
// benchmark ends the last one).
Play& ThePlay(int stand) {
    if (g_play && g_play->level == kLevel && g_play->stand == stand) return *g_play;
    g_play.reset();
    g_play = std::make_unique<Play>();
    Play& p = *g_play;
    p.stand = stand;
    if (!StartLevel(p)) return p;

    ln::GameObject* ninja = ln::GameObject::FindWithTag("Player");
    if (!ninja) {
        p.error = std::string(kLevel) + " has no object tagged \"Player\"";
        return p;
    }
    p.ninja = ninja;
    if (stand >= 0) {
        if (static_cast<std::size_t>(stand) >= p.soldiers.size()) {
            p.error = "no soldier for this stand";
            return p;
        }
        // Two units to the right of where the level places the soldier (inside his patrol),
        // dropped from a little above his feet.
        const ln::Vec3 at = p.placed[static_cast<std::size_t>(stand)];
        p.spot = {at.x + 2.0f, at.y + 1.0f, ninja->transform().position().z};
        if (!SetField(*ninja, "Transform", "position", p.spot, p.error)) return p;
    }
    if (!EndlessShield(p)) return p;
    for (int i = 0; i < kWarmupSteps; ++i) p.engine->Frame(kStep);
    Record(p, kRecordedSteps);
    return p;
}

// A test level at one of its stands, built on first use.
Play& TheStandPlay(const char* level, const Stand* stands, int stand) {
    if (g_play && g_play->level == level && g_play->stand == stand) return *g_play;
    g_play.reset();
    g_play = std::make_unique<Play>();
    Play& p = *g_play;
    p.level = level;
    p.stand = stand;
    if (!StartLevel(p)) return p;
    ln::GameObject* ninja = ln::GameObject::FindWithTag("Player");
    if (!ninja) {
        p.error = std::string(level) + " has no object tagged \"Player\"";
        return p;
    }
    p.ninja = ninja;
    const float x = stands[static_cast<std::size_t>(stand)].x;
    if (!std::isnan(x)) {
        p.spot = {x, kTestFloorMiddle, ninja->transform().position().z};
        if (!SetField(*ninja, "Transform", "position", p.spot, p.error)) return p;
    }
    // Deaths switched off: the traps strike and burn, the shooters fire, on around him.
    if (!SetField(*ninja, "NinjaMovementScript", "isCheckDie", true, p.error) || !EndlessShield(p)) return p;
    for (int i = 0; i < kWarmupSteps; ++i) p.engine->Frame(kStep);
    Record(p, kRecordedSteps);
    return p;
}

void LevelStepOf(benchmark::State& state, Play& p) {
    if (!p.ready) {
        state.SkipWithError(p.error.c_str());
        return;
    }
    // The silent backend's record starts over (its slots stay, to be reused as on a long run).
    ln::Audio::ClearRecords();
    std::uint64_t uncounted = 0;
    std::chrono::steady_clock::duration untimed{};
    const std::uint64_t before = lnbench::AllocationCount();
    const auto t0 = std::chrono::steady_clock::now();
    std::int64_t steps = 0;
    for (auto _ : state) {
        p.engine->Frame(kStep);  // exactly one physics tick and one frame of logic
        if (++steps % kReplaceEvery == 0 && !p.spot.is_null() && p.ninja) {
            state.PauseTiming();
            const auto u0 = std::chrono::steady_clock::now();
            const std::uint64_t a0 = lnbench::AllocationCount();
            std::string err;
            SetField(*p.ninja, "Transform", "position", p.spot, err);
            uncounted += lnbench::AllocationCount() - a0;
            untimed += std::chrono::steady_clock::now() - u0;
            state.ResumeTiming();
        }
    }
    const auto t1 = std::chrono::steady_clock::now();
    const std::uint64_t allocs = lnbench::AllocationCount() - before - uncounted;
    p.levelNsPerStep = std::chrono::duration<double, std::nano>(t1 - t0 - untimed).count() / static_cast<double>(steps);
    const SoldierCount now = CountSoldiers();
    state.counters["allocs_per_step"] = static_cast<double>(allocs) / static_cast<double>(steps);
    state.counters["audio_records_per_step"] = static_cast<double>(ln::Audio::records().size()) / static_cast<double>(steps);
    state.counters["soldiers"] = now.all;
    state.counters["soldiers_awake"] = now.awake;
    state.counters["soldiers_chasing"] = now.chasing;
    state.counters["traps"] = static_cast<double>(ln::GameObject::FindObjectsOfType<game::TrapBase>().size());
    state.counters["shooters"] = static_cast<double>(ln::GameObject::FindObjectsOfType<game::LineShooter>().size());
    state.counters["flyers"] = static_cast<double>(ln::GameObject::FindObjectsOfType<game::HomingEnemy>().size());
    state.counters["behaviours"] = static_cast<double>(p.engine->behaviourCount());
    state.counters["bodies"] = static_cast<double>(p.raw.bodies.size());
    state.counters["fixtures"] = p.raw.fixtures;
}

void RawPhysicsStepOf(benchmark::State& state, Play& p) {
    if (!p.ready) {
        state.SkipWithError(p.error.c_str());
        return;
    }
    RawWorld& raw = p.raw;
    for (std::size_t i = 0; i < raw.path.size(); ++i) RawStep(raw);  // one lap to settle the contacts
    const std::uint64_t before = lnbench::AllocationCount();
    const auto t0 = std::chrono::steady_clock::now();
    std::int64_t steps = 0;
    for (auto _ : state) {
        RawStep(raw);
        ++steps;
    }
    const auto t1 = std::chrono::steady_clock::now();
    const double ns = std::chrono::duration<double, std::nano>(t1 - t0).count() / static_cast<double>(steps);
    state.counters["allocs_per_step"] =
        static_cast<double>(lnbench::AllocationCount() - before) / static_cast<double>(steps);
    state.counters["contacts"] = raw.world->GetContactCount();
    state.counters["fixture_classes"] = static_cast<double>(raw.fixtureClasses());
    if (p.levelNsPerStep > 0.0 && ns > 0.0) {
        state.counters["level_to_raw"] = p.levelNsPerStep / ns;
        state.counters["game_side_us"] = (p.levelNsPerStep - ns) / 1000.0;
    }
}

// ---- drawn frames ----

void DrawnFrameOf(benchmark::State& state, Play& p) {
    if (!p.ready) {
        state.SkipWithError(p.error.c_str());
        return;
    }
    ln::Renderer& renderer = ln::Renderer::Get();
    constexpr double kFrame = 1.0 / 60.0;
    for (int i = 0; i < 30; ++i) {  // every texture of the view uploaded, the glyphs rendered
        p.engine->Frame(kFrame);
        renderer.DrawFrame(false);
    }
    ln::Audio::ClearRecords();
    std::uint64_t uncounted = 0;
    std::chrono::steady_clock::duration logic{}, draw{};
    const std::uint64_t before = lnbench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        p.engine->Frame(kFrame);
        const auto t1 = std::chrono::steady_clock::now();
        renderer.DrawFrame(false);
        const auto t2 = std::chrono::steady_clock::now();
        logic += t1 - t0;
        draw += t2 - t1;
        if (++frames % kReplaceEvery == 0 && !p.spot.is_null() && p.ninja) {
            state.PauseTiming();
            const std::uint64_t a0 = lnbench::AllocationCount();
            std::string err;
            SetField(*p.ninja, "Transform", "position", p.spot, err);
            uncounted += lnbench::AllocationCount() - a0;
            state.ResumeTiming();
        }
    }
    const double n = static_cast<double>(frames > 0 ? frames : 1);
    state.counters["logic_ms"] = std::chrono::duration<double, std::milli>(logic).count() / n;
    state.counters["draw_ms"] = std::chrono::duration<double, std::milli>(draw).count() / n;
    state.counters["allocs_per_frame"] = static_cast<double>(lnbench::AllocationCount() - before - uncounted) / n;
    state.counters["draw_commands"] = static_cast<double>(renderer.lastCommandCount());
    state.counters["batches"] = static_cast<double>(renderer.lastBatchCount());
}

void LevelStep(benchmark::State& state, int stand) { LevelStepOf(state, ThePlay(stand)); }
void RawPhysicsStep(benchmark::State& state, int stand) { RawPhysicsStepOf(state, ThePlay(stand)); }
void LevelDrawnFrame(benchmark::State& state, int stand) { DrawnFrameOf(state, ThePlay(stand)); }
void TrapsLevelStep(benchmark::State& state, int stand) { LevelStepOf(state, TheStandPlay(kTrapsLevel, kTrapStands, stand)); }
void TrapsRawPhysicsStep(benchmark::State& state, int stand) {
    RawPhysicsStepOf(state, TheStandPlay(kTrapsLevel, kTrapStands, stand));
}
void RangedLevelStep(benchmark::State& state, int stand) { LevelStepOf(state, TheStandPlay(kRangedLevel, kRangedStands, stand)); }
void RangedRawPhysicsStep(benchmark::State& state, int stand) {
    RawPhysicsStepOf(state, TheStandPlay(kRangedLevel, kRangedStands, stand));
}

// ---- the HUD's layout with nothing changed ----

void BM_HudLayoutUnchanged(benchmark::State& state) {
    Play& p = ThePlay(-1);
    if (!p.engine) {
        state.SkipWithError(p.error.c_str());
        return;
    }
    ln::EventSystem& events = ln::EventSystem::Get();
    events.LayoutAll();
    const std::uint64_t before = lnbench::AllocationCount();
    std::int64_t layouts = 0;
    for (auto _ : state) {
        events.LayoutAll();
        ++layouts;
    }
    state.counters["allocs_per_layout"] =
        static_cast<double>(lnbench::AllocationCount() - before) / static_cast<double>(layouts > 0 ? layouts : 1);
}

// ---- loading the level to its first frame ----


void LoadToFirstFrame(benchmark::State& state, const std::string& level, bool cold) {
    g_play.reset();
    ln::Engine engine;
    lnbench::SetUpGame(engine);
    std::string err;
    if (!ln::SceneManager::LoadSceneNow(level, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    engine.Frame(kStep);
    lnbench::ReportLoads(state, lnbench::TimeSceneLoads(state, engine, level.c_str(), cold));
}

void BM_LevelFirstLoad(benchmark::State& state) { LoadToFirstFrame(state, kLevel, true); }
void BM_LevelReload(benchmark::State& state) { LoadToFirstFrame(state, kLevel, false); }

// Every level of the bamboo grove the build has (its map files, in level order), so that a new
// level's load is measured beside the others from the day it lands.
std::vector<std::string> GroveLevels() {
    std::vector<std::pair<int, std::string>> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(LN_SOURCE_ASSETS) / "scenes" / "truc", ec)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".tmj" || stem.rfind("Truc", 0) != 0) continue;
        const std::string number = stem.substr(4);
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) continue;
        found.emplace_back(std::stoi(number), stem);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> levels;
    for (auto& [number, name] : found) levels.push_back(std::move(name));
    return levels;
}

void BM_LevelFirstDrawnFrame(benchmark::State& state) {
    g_play.reset();
    ln::Engine engine;
    lnbench::SetUpGame(engine);
    ln::Renderer& renderer = ln::Renderer::Get();
    std::string err;
    std::int64_t loads = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        lnbench::ForgetEverything(engine);
        const std::uint64_t a0 = lnbench::AllocationCount();
        state.ResumeTiming();
        if (!ln::SceneManager::LoadSceneNow(kLevel, &err)) {
            state.SkipWithError(err.c_str());
            return;
        }
        engine.Frame(1.0 / 60.0);
        renderer.DrawFrame(false);
        allocations += lnbench::AllocationCount() - a0;
        ++loads;
    }
    if (loads > 0) state.counters["allocs_per_load"] = static_cast<double>(allocations) / static_cast<double>(loads);
    state.counters["draw_commands"] = static_cast<double>(renderer.lastCommandCount());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Each stand's level step, then the raw step of the same world, in that order.
    const std::vector<std::string> stands = StandNames();
    for (std::size_t i = 0; i < stands.size(); ++i) {
        const int stand = static_cast<int>(i) - 1;
        benchmark::RegisterBenchmark(("BM_LevelStep/" + stands[i]).c_str(), LevelStep, stand)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_RawPhysicsStep/" + stands[i]).c_str(), RawPhysicsStep, stand)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_LevelDrawnFrame/" + stands[i]).c_str(), LevelDrawnFrame, stand)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_HudLayoutUnchanged", BM_HudLayoutUnchanged)->Unit(benchmark::kMicrosecond);
    for (std::size_t i = 0; i < std::size(kTrapStands); ++i) {
        const std::string name = std::string(kTrapsLevel) + ":" + kTrapStands[i].name;
        const int stand = static_cast<int>(i);
        benchmark::RegisterBenchmark(("BM_LevelStep/" + name).c_str(), TrapsLevelStep, stand)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_RawPhysicsStep/" + name).c_str(), TrapsRawPhysicsStep, stand)
            ->Unit(benchmark::kMicrosecond);
    }
    for (std::size_t i = 0; i < std::size(kRangedStands); ++i) {
        const std::string name = std::string(kRangedLevel) + ":" + kRangedStands[i].name;
        const int stand = static_cast<int>(i);
        benchmark::RegisterBenchmark(("BM_LevelStep/" + name).c_str(), RangedLevelStep, stand)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_RawPhysicsStep/" + name).c_str(), RangedRawPhysicsStep, stand)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_LevelFirstLoad", BM_LevelFirstLoad)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_LevelReload", BM_LevelReload)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_LevelFirstDrawnFrame", BM_LevelFirstDrawnFrame)->Unit(benchmark::kMillisecond);
    for (const std::string& level : GroveLevels()) {
        benchmark::RegisterBenchmark(("BM_GroveLevelFirstLoad/" + level).c_str(),
                                     [level](benchmark::State& state) { LoadToFirstFrame(state, level, true); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_GroveLevelReload/" + level).c_str(),
                                     [level](benchmark::State& state) { LoadToFirstFrame(state, level, false); })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    g_play.reset();
    benchmark::Shutdown();
    return 0;
}

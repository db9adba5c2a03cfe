/*
 * Emits particles from a shape and ages them until they expire. Play resets the clock; Simulate
 * then moves the live particles first and afterwards runs the delay, the cycle clock, the bursts
 * and the steady rate, which create new ones through EmitMany and EmitOne. Stop ends emission but
 * by default lets live particles finish. Once a played system and its active descendants have
 * nothing left, CheckStopAction carries out the stop action. The component registers with
 * ParticleSystems while enabled.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystems.h"
#include "engine/render/SpriteCodec.h"

namespace ln {
namespace {

constexpr float kGravity = 9.81f;

// A range with equal ends draws no random number.
float Pick(const ParticleRange& r) { return r.min == r.max ? r.min : Random::Range(r.min, r.max); }

Color Pick(const ParticleColorRange& r) {
    // One random value blends all channels together, so the result lies on the line between both
    // colours instead of mixing channels freely.
    if (r.min == r.max) return r.min;
    return Color::Lerp(r.min, r.max, Random::value());
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Keys must be in ascending time. Before the first key and after the last, the end colour holds;
// no keys means white, which leaves the start colour unchanged.
Color SampleGradient(const std::vector<GradientKey>& keys, float t) {
    if (keys.empty()) return Color::white();
    if (t <= keys.front().time) return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            return Color::Lerp(keys[i - 1].color, keys[i].color, span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f);
        }
    return keys.back().color;
}

// Works like SampleGradient, with 1 for an empty list. Keys (0, 1) and (0.5, 3) at t = 0.25 give u
// = 0.5 and so 2; at t = 0.8 the last value, 3, holds.
float SampleCurve(const std::vector<CurveKey>& keys, float t) {
    if (keys.empty()) return 1.0f;
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float u = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * u;
        }
    return keys.back().value;
}

}  // namespace

LN_DEFINE_TYPE(ParticleSystem)
void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    // These are the settings; the running state, such as the clock and the live particles, is not
    // described.
    t.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("angularVelocity", &ParticleSystem::angularVelocity)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("stopAction", &ParticleSystem::stopAction)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shapeType", &ParticleSystem::shapeType)
        .Field("angle", &ParticleSystem::angle)
        .Field("radius", &ParticleSystem::radius)
        .Field("boxSize", &ParticleSystem::boxSize)
        .Field("shapeRotation", &ParticleSystem::shapeRotation)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("sortingLayerName", &ParticleSystem::sortingLayerName)
        .Field("sortingOrder", &ParticleSystem::sortingOrder);
}

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
    // The engine may already be gone at shutdown. While it exists, the system must forget this
    // object before its memory is freed.
    if (Engine::Exists())
        if (auto* s = Engine::Get().FindSystem<ParticleSystems>()) s->Remove(*this);
}

template <class F>
void ParticleSystem::ForChildren(F&& f) const {
    // Every particle system on a descendant object, depth first; no allocation.
    struct Walk {
        // Starts at the children, so systems on the object itself are not visited. Inactive
        // objects are, and callers that care must test for that.
        static void Visit(const Transform& t, F& fn) {
            for (Transform* c : t.children()) {
                for (const auto& comp : c->gameObject().components())
                    if (auto* p = dynamic_cast<ParticleSystem*>(comp.get())) fn(*p);
                Visit(*c, fn);
            }
        }
    };
    Walk::Visit(transform(), f);
}

void ParticleSystem::Play(bool withChildren) {
    // Calling Play on a running system does not restart it, though its children are still asked to
    // play. After Stop it begins again from time 0, and particles still alive stay.
    if (!playing_) {
        playing_ = true;
        played_ = true;
        time_ = 0.0f;
        delayLeft_ = startDelay;
        emitCarry_ = 0.0f;
        // Room for every particle now, so the simulation never grows the buffer mid-play.
        particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
    }
    // ForChildren already reaches every descendant, so passing true here would visit deeper ones
    // repeatedly.
    if (withChildren) ForChildren([](ParticleSystem& p) { p.Play(false); });
}

// played_ stays set, so the stop action still follows once the last particle is gone.
void ParticleSystem::Stop(bool withChildren, bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
    if (withChildren) ForChildren([clear](ParticleSystem& p) { p.Stop(false, clear); });
}

void ParticleSystem::Clear(bool withChildren) {
    particles_.clear();
    if (withChildren) ForChildren([](ParticleSystem& p) { p.Clear(false); });
}

bool ParticleSystem::isAlive(bool withChildren) const {
    // A system waiting out its start delay counts as alive, because playing_ is already set.
    if (playing_ || !particles_.empty()) return true;
    if (!withChildren) return false;
    bool alive = false;
    // The walk cannot end early; once one is found alive, the rest are passed over cheaply.
    ForChildren([&alive](ParticleSystem& p) {
        if (!alive && p.gameObject().activeInHierarchy() && p.isAlive(false)) alive = true;
    });
    return alive;
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == ParticleSimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

void ParticleSystem::EmitOne(const Affine2D& toWorld) {
    // At the limit new particles are dropped; older ones are not replaced.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Vec2 pos;
    Vec2 dir;
    // The 90 degrees make a rotation of 0 point up. A shapeRotation of 90 gives 180 degrees, which
    // points left.
    const float axis = (90.0f + shapeRotation) * Mathf::Deg2Rad;
    const Vec2 axisDir{std::cos(axis), std::sin(axis)};
    switch (shapeType) {
        case ParticleShape::Cone: {
            // The angle is measured to each side of the axis, so 25 opens a cone of 50 degrees.
            const float a = axis + Random::Range(-angle, angle) * Mathf::Deg2Rad;
            dir = {std::cos(a), std::sin(a)};
            // The start point lies on a line across the axis, up to radius to either side.
            pos = Vec2{axisDir.y, -axisDir.x} * Random::Range(-radius, radius);
            break;
        }
        case ParticleShape::Circle: {
            const float a = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
            dir = {std::cos(a), std::sin(a)};
            // The square root spreads points evenly over the area: a random 0.25 lands at half the
            // radius, and that inner circle holds a quarter of the area. Without it they would
            // crowd the centre.
            pos = dir * (radius * std::sqrt(Random::value()));
            break;
        }
        case ParticleShape::Box: {
            const Vec2 local{Random::Range(-boxSize.x / 2, boxSize.x / 2), Random::Range(-boxSize.y / 2, boxSize.y / 2)};
            // The box turns by shapeRotation alone; the extra 90 degrees belong to the direction
            // of flight.
            const float r = shapeRotation * Mathf::Deg2Rad;
            pos = {local.x * std::cos(r) - local.y * std::sin(r), local.x * std::sin(r) + local.y * std::cos(r)};
            dir = axisDir;
            break;
        }
    }
    Particle p;
    const float speed = Pick(startSpeed);
    // World particles are converted once, at birth, and then ignore the emitter's movement.
    // Normalizing the direction keeps the emitter's scale out of their speed. Local ones stay in
    // the emitter's space and follow it.
    if (simulationSpace == ParticleSimulationSpace::World) {
        p.position = toWorld.Apply(Vec3(pos));
        p.velocity = Vec3(toWorld.ApplyVector(dir).Normalized() * speed);
    } else {
        p.position = Vec3(pos);
        p.velocity = Vec3(dir * speed);
    }
    // Simulate divides age by lifetime, so it must stay above 0.
    p.lifetime = std::max(Pick(startLifetime), 1e-4f);
    p.startSize = Pick(startSize);
    p.startColor = Pick(startColor);
    p.rotation = Pick(startRotation);
    // A particle keeps the facing of the emitter that made it (a slash of a character turned left).
    p.mirrored = toWorld.Determinant() < 0.0f;
    p.angularVelocity = Pick(angularVelocity);
    // Size and colour are set for age 0, so the particle is ready to draw before its first
    // Simulate.
    p.size = p.startSize * SampleCurve(sizeOverLifetime, 0.0f);
    p.color = Multiply(p.startColor, SampleGradient(colorOverLifetime, 0.0f));
    particles_.push_back(p);
}

void ParticleSystem::EmitMany(int count) {
    if (count <= 0) return;
    // One matrix serves the whole batch, as the emitter does not move within it.
    const Affine2D toWorld = transform().localToWorldMatrix();
    for (int i = 0; i < count; ++i) EmitOne(toWorld);
}

// Works without Play, hence its own reserve. It does not set played_, so particles made this way
// alone bring no stop action.
void ParticleSystem::Emit(int count) {
    if (particles_.capacity() < static_cast<std::size_t>(std::max(maxParticles, 0)))
        particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
    EmitMany(count);
}

void ParticleSystem::Simulate(float dt) {
    // Written this way round so that NaN is refused along with 0 and negative steps.
    if (!(dt > 0.0f)) return;
    // Live particles first, so those emitted in this step start at their birth place.
    if (!particles_.empty()) {
        Vec2 g{0.0f, -kGravity * gravityModifier};
        // Gravity is turned into the emitter's space, so particles of a rotated emitter still fall
        // downwards in the world.
        if (simulationSpace == ParticleSimulationSpace::Local && gravityModifier != 0.0f)
            g = transform().worldToLocalMatrix().ApplyVector(g);
        // Survivors are packed towards the front in their old order. If the third of five expires,
        // the fourth and fifth move into slots 2 and 3.
        std::size_t w = 0;
        for (std::size_t i = 0; i < particles_.size(); ++i) {
            Particle p = particles_[i];
            p.age += dt;
            if (p.age >= p.lifetime) continue;
            p.velocity.x += g.x * dt;
            p.velocity.y += g.y * dt;
            p.position += p.velocity * dt;
            p.rotation += p.angularVelocity * dt;
            const float life = p.age / p.lifetime;
            p.size = p.startSize * SampleCurve(sizeOverLifetime, life);
            p.color = Multiply(p.startColor, SampleGradient(colorOverLifetime, life));
            particles_[w++] = p;
        }
        particles_.resize(w);
    }
    // Comes after the loop above, so particles of a stopped system still age and expire.
    if (!playing_) return;
    float step = dt;
    if (delayLeft_ > 0.0f) {
        if (step <= delayLeft_) {
            delayLeft_ -= step;
            return;
        }
        // Time left after the delay is used at once: a delay of 0.25 and a step of 0.4 leave 0.15
        // to emit in.
        step -= delayLeft_;
        delayLeft_ = 0.0f;
    }
    // With a cycle of 0 the clock could not move and playing_ would stay set.
    const float cycle = std::max(duration, 1e-3f);
    // A step may run past the end of a cycle: finish it, then begin the next while looping.
    while (step > 0.0f && playing_) {
        const float from = time_;
        const float to = std::min(from + step, cycle);
        // What float rounding leaves of a step can be too small to move the clock: drop it.
        if (to <= from) break;
        step -= to - from;
        int emit = 0;
        // The start counts and the end does not, so a burst on the border of two steps fires once.
        // A burst at 0 fires again in each loop.
        for (const ParticleBurst& b : bursts)
            if (b.time >= from && b.time < to) emit += b.count;
        // The fraction is carried over: at 10 per second and steps of 0.016, each adds 0.16, and
        // the seventh reaches 1.12, emits one and keeps 0.12.
        emitCarry_ += rateOverTime * (to - from);
        const int fromRate = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(fromRate);
        EmitMany(emit + fromRate);
        time_ = to;
        // With a cycle of 1, a clock at 0.9 and a step of 0.3, the first pass uses 0.1 and, if
        // looping, the next uses 0.2.
        if (time_ >= cycle) {
            if (looping) time_ = 0.0f;
            else playing_ = false;
        }
    }
}

void ParticleSystem::CheckStopAction() {
    if (!played_ || playing_ || isAlive(true)) return;
    // Cleared before acting, so each Play leads to one stop action at most.
    played_ = false;
    switch (stopAction) {
        case ParticleStopAction::None: break;
        case ParticleStopAction::Disable: gameObject().SetActive(false); break;
        case ParticleStopAction::Destroy: ln::Destroy(&gameObject()); break;
    }
}

void ParticleSystem::OnEnable() {
    Engine::Get().System<ParticleSystems>().Add(*this);
    // Children are not started from here; each one decides by its own playOnAwake.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    if (Engine::Exists())
        if (auto* s = Engine::Get().FindSystem<ParticleSystems>()) s->Remove(*this);
    // An inactive effect shows nothing and owes no stop action.
    playing_ = false;
    played_ = false;
    particles_.clear();
}

}  // namespace ln

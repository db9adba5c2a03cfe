// A particle emitter on an object. It emits particles over time (rateOverTime) and in bursts
// while it plays, for `duration` seconds a cycle (cycles repeat while looping), and moves every
// live particle until its lifetime ends. Particle systems on child objects are its children:
// Play, Stop and Clear reach them by default, and isAlive counts them.
//
// Simulation: once a frame in the engine's Animate phase (after Update, so an emitter moved and
// played in Update emits at its new place in the same frame), by game time (real time with
// useUnscaledTime). Random values come from ln::Random, so a seeded run repeats exactly.
// Emission directions: Cone emits along the object's local up turned by shapeRotation, spread up
// to `angle` degrees either side, from a segment `radius` long on each side; Circle emits outward
// from a random point inside the circle; Box from a random point in boxSize, along the cone's axis.
// Gravity is 9.81 units/s² downwards in the world, times gravityModifier.
//
// A particle emitted while the emitter's object is mirrored (a negative x scale up its hierarchy)
// is drawn mirrored, its rotation turning the other way: an effect faces the way its character does.
// Drawing (the renderer's side): ParticleSystems::ForEach visits every live system; particles()
// is a read-only view of its live particles (position in the simulation space — WorldPosition
// converts —, size, colour, rotation) to draw with `sprite`, ordered by sortingLayerName and
// sortingOrder like sprite renderers.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/fx/ParticleTypes.h"

namespace ln {

enum class ParticleSimulationSpace { Local = 0, World = 1 };
enum class ParticleShape { Cone = 0, Circle = 1, Box = 2 };
// What the system does to its object once it has stopped and every particle (its children's
// too) has died: nothing, deactivate the object, or destroy it.
enum class ParticleStopAction { None = 0, Disable = 1, Destroy = 2 };

class ParticleSystem : public Component {
    LN_TYPE(ParticleSystem, Component)

public:
    ParticleSystem();
    ~ParticleSystem() override;

    // Main settings.
    float duration = 5.0f;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;  // plays each time the object becomes active
    float startDelay = 0.0f;
    ParticleRange startLifetime{5.0f};
    ParticleRange startSpeed{5.0f};
    ParticleRange startSize{1.0f};
    ParticleRange startRotation{0.0f};    // degrees
    ParticleRange angularVelocity{0.0f};  // degrees per second
    ParticleColorRange startColor;
    float gravityModifier = 0.0f;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;
    bool useUnscaledTime = false;
    ParticleStopAction stopAction = ParticleStopAction::None;

    // Emission.
    float rateOverTime = 10.0f;  // particles per second while playing
    std::vector<ParticleBurst> bursts;

    // Shape.
    ParticleShape shapeType = ParticleShape::Cone;
    float angle = 25.0f;
    float radius = 1.0f;
    Vec2 boxSize{1.0f, 1.0f};
    float shapeRotation = 0.0f;  // degrees from the local up

    // Over a particle's life (time 0..1); empty lists change nothing.
    std::vector<GradientKey> colorOverLifetime;
    std::vector<CurveKey> sizeOverLifetime;

    // Drawing.
    const Sprite* sprite = nullptr;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Starts emitting from the start of a cycle (does nothing while already playing).
    void Play(bool withChildren = true);
    // Stops emitting; live particles go on to the end of their lives unless clear is set.
    void Stop(bool withChildren = true, bool clear = false);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Emits n particles at once, playing or not (up to maxParticles).
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    // Playing or with live particles (with children: any descendant system too).
    bool isAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }

    std::span<const Particle> particles() const { return particles_; }
    Vec3 WorldPosition(const Particle& p) const;

    // Advances by dt seconds now (the Animate phase calls it; tests and tools may too).
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleSystems;

    template <class F>
    void ForChildren(F&& f) const;
    void EmitOne(const Affine2D& toWorld);
    void EmitMany(int count);
    void CheckStopAction();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool played_ = false;  // a stop action is due once it dies
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::size_t tickIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace ln

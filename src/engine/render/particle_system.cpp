/*
 * Runs the life of the particles, from start to removal. Play resets the round; each LateUpdate
 * then moves the existing particles, lets Emit start new ones and erases those that have reached
 * their lifetime. Emit keeps track of delay, burst, rate and looping, and Spawn gives a particle
 * its drawn values and moves it ahead by its share of the frame. The position stored at the end of
 * one update tells Spawn in the next how far the object has moved.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/render/lighting.h"

namespace Engine {
namespace {

/// An object that moves faster than this has been put somewhere else, and its particles inherit nothing.
constexpr float kMaxEmitterSpeed = 300;

/// Particles have their own source, so that showing them never changes what the game draws from the shared one.
Random& Chance() {
    // The type is local, so no other code can name it and draw from the same numbers.
    struct Source {
        Random Numbers{1};
    };
    return Scene::Current().Shared<Source>().Numbers;
}

float Draw(Vec2 range) {
    return Chance().Range(range.x, range.y);
}

float AnyAngle() {
    return Draw({0, 360});
}

Vec3 AnyDirection() {
    const float heading = AnyAngle();
    // Equal steps in height cover equal areas of a sphere, so the sine is drawn evenly; an evenly
    // drawn angle would crowd the poles. A draw of 0.5 gives 30 degrees.
    return SkyDirection(heading, glm::degrees(std::asin(Draw({-1, 1}))));
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("Duration", Duration);
    fields("StartDelay", StartDelay);
    fields("Loop", Loop);
    fields("PlayOnEnable", PlayOnEnable);
    fields("Rate", Rate);
    fields("Burst", Burst);
    fields("MaxParticles", MaxParticles);
    fields("Emitter", Emitter);
    fields("Radius", Radius);
    fields("Spread", Spread);
    fields("WorldSpace", WorldSpace);
    fields("InheritVelocity", InheritVelocity);
    fields("Lifetime", Lifetime);
    fields("Speed", Speed);
    fields("Size", Size);
    fields("Spin", Spin);
    fields("Gravity", Gravity);
    fields("Drag", Drag);
    fields("StartColors", StartColors);
    fields("ColorOverLifetime", ColorOverLifetime);
    fields("SizeOverLifetime", SizeOverLifetime);
    fields("Shape", Shape);
    fields("AvoidsCamera", AvoidsCamera);
    fields("Stretch", Stretch);
    fields("Mesh", Mesh);
    fields.Operation("Play", this, &ParticleSystem::Play);
    fields.Operation("Stop", this, &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    isPlaying = true;
    burstIsDue = true;
    // Emit waits until this reaches 0. Later rounds restart at 0, so the delay applies only once
    // per Play.
    roundTime = -StartDelay;
    owedParticles = 0;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (PlayOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    particles.clear();
    // Without this, an object enabled again elsewhere would count the distance as movement.
    previousPosition.reset();
}

void ParticleSystem::LateUpdate() {
    const float seconds = Time::DeltaTime();
    // This comes before Emit, because Spawn advances new particles itself and they would otherwise
    // move twice in their first frame.
    for (Particle& particle : particles) Advance(particle, seconds);
    // Emit and Spawn divide by the frame's length, so a frame of no length must not reach them.
    if (isPlaying && seconds > 0) Emit(seconds);
    // What stays has an age below its lifetime, so drawing can divide the one by the other and get
    // less than 1.
    std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    previousPosition = Object().Position();
}

void ParticleSystem::Emit(float seconds) {
    roundTime += seconds;
    if (roundTime < 0) return;
    if (std::exchange(burstIsDue, false)) {
        for (int i = 0; i < Burst; ++i) Spawn(0, seconds);
    }
    // Fractions carry over to the next frame. At a rate of 25, a frame of 0.1 seconds owes 2.5
    // particles: two start, with an earliness of 0.6 and 0.2, and 0.5 remains.
    for (owedParticles += Rate * seconds; owedParticles >= 1; owedParticles -= 1) {
        Spawn(Clamp01((owedParticles - 1) / (Rate * seconds)), seconds);
    }
    if (roundTime >= Duration) {
        roundTime = 0;
        // A looping system arms its next burst here, and any other stops.
        burstIsDue = isPlaying = Loop;
    }
}

void ParticleSystem::Spawn(float earliness, float frameSeconds) {
    // A particle refused here is lost, since Emit counts it as paid all the same.
    if (std::ssize(particles) >= MaxParticles) return;
    const auto [start, direction] = DrawRay();
    Particle particle{.Position = start,
                      .Velocity = direction * Draw(Speed),
                      .Rotation = kNoRotation,
                      .Size = Draw(Size),
                      .Spin = Draw(Spin),
                      .Lifetime = Draw(Lifetime)};
    if (!StartColors.empty()) particle.Tint = StartColors[Chance().Range(0, static_cast<int>(StartColors.size()))];
    if (Spin != Vec2(0)) particle.Rotation = Euler({AnyAngle(), AnyAngle(), AnyAngle()});

    if (WorldSpace) {
        // In the first update after enabling there is no earlier position, and the object counts
        // as resting.
        Vec3 moved = Object().Position() - previousPosition.value_or(Object().Position());
        if (glm::length(moved) > kMaxEmitterSpeed * frameSeconds) moved = Vec3(0);
        // Goes back along the object's path: an earliness of 0.6 starts the particle 60 percent of
        // the frame's movement behind.
        particle.Position = Object().TransformPoint(start) - moved * earliness;
        // Only the rotation is applied, so the object's scale does not change a particle's speed.
        particle.Velocity = Object().Rotation() * particle.Velocity + moved * (InheritVelocity / frameSeconds);
        particle.Rotation = Object().Rotation() * particle.Rotation;
    }
    Advance(particle, earliness * frameSeconds);
    particles.push_back(particle);
}

std::pair<Vec3, Vec3> ParticleSystem::DrawRay() const {
    const float around = AnyAngle();
    const Quat roll = AngleAxis(around, kForward);
    switch (Emitter) {
        case EmitterShape::Sphere: {
            const Vec3 direction = AnyDirection();
            return {direction * Radius, direction};
        }
        case EmitterShape::Ring: return {SkyDirection(around, 0) * Radius, SkyDirection(around, Draw({0, Spread}))};
        case EmitterShape::Tube: return {roll * kUp * Radius, kForward};
        case EmitterShape::Cone: break;
    }
    // The root spreads starts evenly over the disc: a value of 0.25 gives half the radius, which
    // encloses a quarter of the area. The same factor tilts the direction, from straight ahead at
    // the centre to the full `Spread` at the rim.
    const float outward = std::sqrt(Chance().Value());
    return {roll * kUp * (Radius * outward), roll * SkyDirection(0, Spread * outward)};
}

void ParticleSystem::Advance(Particle& particle, float seconds) const {
    particle.Age += seconds;
    // Dividing means that strong drag or a long frame slows a particle but does not turn it round.
    // `Drag` 1 over 0.1 seconds divides the speed by 1.1.
    particle.Velocity = (particle.Velocity - kUp * (Gravity * seconds)) / (1 + Drag * seconds);
    particle.Position += particle.Velocity * seconds;
}

}  // namespace Engine

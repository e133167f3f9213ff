#pragma once

#include <optional>
#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

struct View;

/// Where particles start, and which way they fly.
enum class EmitterShape {
    Cone,    ///< From a disc round +Z, within `Spread` of +Z.
    Sphere,  ///< From its surface, outwards.
    Ring,    ///< From a circle round +Y, outwards, and raised by up to `Spread`.
    Tube,    ///< From a circle round +Z, along +Z.
};

/// What a particle without a mesh looks like. All of them face the camera.
enum class ParticleShape {
    Glow,    ///< A hexagon that fades from its centre to its rim.
    Spark,   ///< A diamond.
    Square,  ///< Shows the material's picture, if it has one.
};

/// Emits and draws particles. A `Vec2` field is a range, from which each particle draws its own value.
class ParticleSystem : public Renderer {
public:
    /// Starts emitting from the beginning. Particles that exist stay.
    void Play();
    /// Stops emitting. Particles that exist live out their time.
    void Stop() { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }
    bool IsStopped() const { return !isPlaying; }
    std::size_t ParticleCount() const { return particles.size(); }

    void Submit(RenderQueue& queue) const override;
    void Describe(Fields& fields) override;

    float Duration = 1;    ///< Seconds of emitting, in one round.
    float StartDelay = 0;  ///< Seconds before the first round.
    bool Loop = true;
    bool PlayOnEnable = true;
    float Rate = 0;  ///< Particles a second.
    int Burst = 0;   ///< Particles at the start of each round.
    int MaxParticles = 200;

    EmitterShape Emitter = EmitterShape::Cone;
    float Radius = 0;           ///< Metres.
    float Spread = 0;           ///< Degrees.
    bool WorldSpace = true;     ///< Otherwise particles move, turn and scale with the object.
    float InheritVelocity = 0;  ///< The share of the object's velocity that world-space particles start with.

    Vec2 Lifetime{1, 1};  ///< Seconds.
    Vec2 Speed{0, 0};     ///< Metres a second; negative flies inwards.
    Vec2 Size{1, 1};      ///< Metres across.
    Vec2 Spin{0, 0};      ///< Degrees a second. Without any, particles keep the object's rotation.
    float Gravity = 0;    ///< Metres a second squared, downwards.
    float Drag = 0;       ///< The share of speed lost in a second, roughly.

    std::vector<Color> StartColors;  ///< Each particle picks one, which tints its colour over lifetime.
    Gradient ColorOverLifetime;
    std::vector<float> SizeOverLifetime;  ///< Factors, spread evenly.
    ParticleShape Shape = ParticleShape::Glow;
    bool AvoidsCamera = false;           ///< World-space particles shrink away rather than fill the screen.
    float Stretch = 0;                   ///< A flat particle gets as much longer as it flies in these seconds.
    std::shared_ptr<Engine::Mesh> Mesh;  ///< Drawn for each particle instead of a flat shape.

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    int UpdateOrder() const override { return kAfterEverythingMoved; }

private:
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        Quat Rotation;
        Color Tint;
        float Size = 1;
        float Spin = 0;
        float Age = 0;
        float Lifetime = 1;
    };

    void Emit(float seconds);
    /// `earliness` is the part of this frame that the particle has already lived, which evens out a fast emitter.
    void Spawn(float earliness, float frameSeconds);
    /// The start and the direction, in the object's space.
    std::pair<Vec3, Vec3> DrawRay() const;
    void Advance(Particle& particle, float seconds) const;
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    void AddFlatParticle(MeshData& mesh, const View& view, const Particle& particle, float size,
                         const Mat4& toWorld) const;

    std::vector<Particle> particles;
    bool isPlaying = false;
    bool burstIsDue = false;
    float roundTime = 0;  ///< Negative during the start delay.
    float owedParticles = 0;
    std::optional<Vec3> previousPosition;
};

}  // namespace Engine

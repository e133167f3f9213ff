/*
 * Turns the particles into triangles for one camera. Submit first measures a box round them all,
 * so the queue can turn down a system out of view before a triangle is built. Otherwise the queue
 * calls back, and each particle appends a copy of the mesh or, through AddFlatParticle, a flat
 * shape turned to the camera. SizeOf and ColorOf work from the age as a share of the lifetime, and
 * nothing here changes a particle.
 */
#include <array>
#include <cmath>

#include "engine/render/particle_system.h"
#include "engine/render/render_queue.h"

namespace Engine {
namespace {

const Material kFlatParticles{.Blend = BlendMode::Alpha, .Lit = false, .DoubleSided = true};
const Material kSolidParticles;

// The corners lie half a unit from the centre; 0.43 is about 0.5 times the cosine of 30 degrees.
constexpr std::array kHexagon = {Vec2(0, 0.5f),  Vec2(0.43f, 0.25f),   Vec2(0.43f, -0.25f),
                                 Vec2(0, -0.5f), Vec2(-0.43f, -0.25f), Vec2(-0.43f, 0.25f)};
constexpr std::array kDiamond = {Vec2(0, 0.5f), Vec2(0.5f, 0), Vec2(0, -0.5f), Vec2(-0.5f, 0)};
constexpr std::array kSquare = {Vec2(-0.5f, 0.5f), Vec2(0.5f, 0.5f), Vec2(0.5f, -0.5f), Vec2(-0.5f, -0.5f)};

/// A particle that avoids the camera starts to shrink at this many times its size from it.
constexpr float kShrinkWithinSizes = 3.5f;
constexpr float kGoneWithinSizes = 1.5f;

float NearCameraScale(float distance, float size) {
    // At 2.5 sizes from the camera this gives (2.5 - 1.5) / 2 = 0.5, half the size.
    return Clamp01((distance / size - kGoneWithinSizes) / (kShrinkWithinSizes - kGoneWithinSizes));
}

}  // namespace

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.Size * SampleEvenly(SizeOverLifetime, particle.Age / particle.Lifetime, 1.0f);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.Tint * ColorOverLifetime.Evaluate(particle.Age / particle.Lifetime);
}

void ParticleSystem::Submit(RenderQueue& queue) const {
    if (particles.empty()) return;
    Bounds bounds;
    for (const Particle& particle : particles) {
        // A square's corners lie about 0.71 sizes from its centre, so twice the size leaves room
        // for them and for meshes wider than one unit.
        const float reach = 2 * SizeOf(particle) + Stretch * glm::length(particle.Velocity);
        bounds.Encapsulate(Bounds::FromCenter(particle.Position, Vec3(reach)));
    }
    // World-space particles already hold world positions and need no further transform.
    const Mat4 toWorld = WorldSpace ? Mat4(1) : Object().WorldMatrix();
    const View& view = queue.CurrentView();

    // The queue keeps only the material's address, so the material must outlive the picture. The
    // two defaults last as long as the program.
    const Engine::Material& material = MaterialOr(Mesh ? kSolidParticles : kFlatParticles);
    // AddTransient calls this before it returns, so capturing local variables by reference is
    // sound.
    queue.AddTransient(material, bounds.Transformed(toWorld), [&](MeshData& mesh) {
        for (const Particle& particle : particles) {
            float size = SizeOf(particle);
            if (AvoidsCamera) size *= NearCameraScale(glm::distance(particle.Position, view.Position), size);
            if (size <= 0) continue;
            if (Mesh) {
                // The angle comes from the age instead of being added up: 90 degrees a second make
                // 180 at an age of 2 seconds.
                const Quat rotation = particle.Rotation * AngleAxis(particle.Spin * particle.Age, kRight);
                mesh.Append(Mesh->Data(), toWorld * Compose(particle.Position, rotation, Vec3(size)),
                            ColorOf(particle).Rgba());
            } else {
                AddFlatParticle(mesh, view, particle, size, toWorld);
            }
        }
    });
}

void ParticleSystem::AddFlatParticle(MeshData& mesh, const View& view, const Particle& particle, float size,
                                     const Mat4& toWorld) const {
    const Vec3 center = toWorld * Vec4(particle.Position, 1);
    // The object's scale along X serves for both directions, so uneven scaling does not distort a
    // flat particle.
    const float width = size * glm::length(Vec3(toWorld[0]));
    const Quat facing = view.Rotation * AngleAxis(particle.Spin * particle.Age, kForward);
    Vec3 right = facing * kRight * width;
    Vec3 up = facing * kUp * width;

    // The last component is 0 because a velocity must be turned and scaled but not moved.
    const Vec3 streak = toWorld * Vec4(particle.Velocity * Stretch, 0);
    // At right angles to both flight and line of sight, so the streak shows the camera its broad
    // side. Without stretch or speed, or in flight straight along the line of sight, the product
    // is zero and the particle keeps the axes set above.
    if (const Vec3 across = Normalized(glm::cross(streak, center - view.Position)); across != Vec3(0)) {
        right = across * width;
        // A particle 0.2 wide that crosses the view at speed 10 with `Stretch` 0.1 becomes 1 + 0.2
        // = 1.2 long.
        up = streak + Normalized(glm::cross(center - view.Position, across)) * width;
    }

    const Color color = ColorOf(particle);
    const auto vertex = [&](Vec2 at, Color tint) {
        // Texture rows run downwards, so the top left corner (-0.5, 0.5) gets (0, 0).
        return MeshVertex{center + right * at.x + up * at.y, Vec3(0), Vec2(0.5f + at.x, 0.5f - at.y),
                          Rgba8::From(tint.Rgba())};
    };
    if (Shape == ParticleShape::Glow) {
        // All transient triangles of a picture share one mesh, so indices must count from what it
        // already holds.
        const auto hub = static_cast<std::uint32_t>(mesh.Vertices.size());
        mesh.Vertices.push_back(vertex({0, 0}, color));
        for (std::uint32_t i = 0; i < kHexagon.size(); ++i) {
            mesh.Vertices.push_back(vertex(kHexagon[i], color.WithAlpha(0)));
            // Wraps round, so the sixth triangle closes the fan at the first rim vertex.
            const auto next = static_cast<std::uint32_t>((i + 1) % kHexagon.size());
            mesh.Indices.insert(mesh.Indices.end(), {hub, hub + 1 + i, hub + 1 + next});
        }
    } else {
        const auto& corners = Shape == ParticleShape::Spark ? kDiamond : kSquare;
        mesh.AddQuad(vertex(corners[0], color), vertex(corners[1], color), vertex(corners[2], color),
                     vertex(corners[3], color));
    }
}

}  // namespace Engine

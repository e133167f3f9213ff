/*
 * Builds a panorama of coloured triangles around the origin and draws it centred on the camera.
 * Awake reads the light of the Environment once and hands each figure and ridge to a
 * BackdropPainter, which bakes light and haze into vertex colours and sorts the triangles into
 * eight sectors by heading. Each sector then becomes a mesh for Submit to queue. As the light is
 * baked, a later change to it does not show.
 */
#include "track/scenery/backdrop.h"

#include "engine/assets/fields.h"
#include "engine/render/environment.h"
#include "engine/render/render_queue.h"
#include "track/scenery/noise.h"

namespace Brimvale {
namespace {

using Engine::Color;
using Engine::MeshVertex;
using Engine::Vec2;
using Engine::Vec3;

// Shade has already worked the light into the vertex colours, so lighting them here would count it
// twice.
const Engine::Material kMaterial{.Lit = false, .Fog = false};

constexpr int kSectorCount = 8;
constexpr float kFigureDistance = 1500.0f;  ///< Metres.
constexpr float kRidgeDistance = 1000.0f;
constexpr float kRidgeSpacing = 40.0f;
constexpr float kRidgeStep = 3.0f;      ///< Degrees of heading between the points of an outline.
constexpr float kRidgeTaper = 15.0f;    ///< Degrees over which a partial ridge sinks to its ends.
constexpr float kMistElevation = 4.0f;  ///< Degrees up to which figures fade into the horizon.

/// Sorts triangles into sectors of the compass as it colours them.
class BackdropPainter {
public:
    explicit BackdropPainter(const Engine::Lighting& light) : light(light) {}

    void Add(const Backdrop::Ridge& ridge, int layer) {
        // Later ridges stand nearer and cover earlier ones: layer 0 is at 1000 m, layer 2 at 920
        // m.
        const float distance = kRidgeDistance - kRidgeSpacing * static_cast<float>(layer);
        const bool isStepped = ridge.Shape == Backdrop::Outline::Towers;
        for (float heading = ridge.Heading.x; heading < ridge.Heading.y; heading += kRidgeStep) {
            const float next = heading + kRidgeStep;
            const float left = ElevationOf(ridge, heading, layer);
            // Towers keep one height across a step, which gives flat roofs. The other outlines
            // take the height at the next step, so that their quads join.
            const float right = isStepped ? left : ElevationOf(ridge, next, layer);
            // The square root brings the tint in early: at a quarter of Height the colour is
            // already halfway from the horizon's.
            const auto top = [&](float at, float elevation) {
                return Vertex(Engine::SkyDirection(at, elevation) * distance,
                              Engine::Lerp(light.Horizon, ridge.Tint, std::sqrt(elevation / ridge.Height)));
            };
            const auto foot = [&](float at) {
                return Vertex(Engine::SkyDirection(at, 0.0f) * distance, light.Horizon);
            };
            SectorAt(heading).AddQuad(foot(heading), top(heading, left), top(next, right), foot(next));
        }
    }

    void Add(const Backdrop::Figure& figure, int seed) {
        for (int copy = 0; copy < figure.Count; ++copy) {
            // Each copy keeps to its own share of the headings, so that they do not clump.
            const float share =
                (static_cast<float>(copy) + CellNoise({copy, 0}, seed)) / static_cast<float>(figure.Count);
            // For copy 1 of 4 and a noise of 0.5 the share is 1.5 / 4 = 0.375, or 135 degrees in a
            // full circle.
            const float heading = Engine::Lerp(figure.Heading.x, figure.Heading.y, share);
            const float elevation = Engine::Lerp(figure.Elevation.x, figure.Elevation.y, CellNoise({copy, 1}, seed));
            // An angle in radians times the distance is a length: 5 degrees at 1500 m makes one
            // model unit about 131 m.
            const float size =
                glm::radians(Engine::Lerp(figure.Size.x, figure.Size.y, CellNoise({copy, 2}, seed))) * kFigureDistance;
            const Engine::Quat facing = Engine::Euler(-elevation, heading, 0.0f);

            Engine::MeshData placed;
            placed.Append(figure.Model->Data(),
                          Engine::Compose(facing * Engine::kForward * kFigureDistance, facing, Vec3(size)),
                          figure.Tint.Rgba());
            for (MeshVertex& vertex : placed.Vertices) vertex = Vertex(vertex.Position, Shade(vertex, figure.Haze));
            SectorAt(heading).Append(placed, Engine::Mat4(1.0f));
        }
    }

    std::array<Engine::MeshData, kSectorCount> Sectors;

private:
    static MeshVertex Vertex(Vec3 position, Color color) {
        return {.Position = position, .Tint = Engine::Rgba8::From(color.Rgba())};
    }

    static float ElevationOf(const Backdrop::Ridge& ridge, float heading, int seed) {
        // Sampled round a circle, so that the outline meets itself.
        const Vec2 onCircle(std::sin(glm::radians(heading)), std::cos(glm::radians(heading)));
        // SmoothNoise also uses the seed after the one it is given, so doubling keeps neighbouring
        // layers from sharing a pattern.
        const auto noise = [&](float frequency) { return SmoothNoise(onCircle * frequency, seed * 2); };
        // A ridge short of a full circle tapers: 6 degrees from an end it has 6 / 15 = 0.4 of its
        // height. A full circle has no ends to lower.
        const float fromEnd = std::min(heading - ridge.Heading.x, ridge.Heading.y - heading);
        const float height =
            ridge.Height * (ridge.Heading.y - ridge.Heading.x < 360.0f ? Engine::Clamp01(fromEnd / kRidgeTaper) : 1.0f);
        // The narrow smoothstep gives mesas steep flanks. At frequency 40 a step of 3 degrees
        // moves the sample by about 2 units, so neighbouring towers differ freely.
        switch (ridge.Shape) {
            case Backdrop::Outline::Peaks: return height * noise(2.5f) * (0.5f + noise(11.0f));
            case Backdrop::Outline::Hills: return height * noise(2.5f);
            case Backdrop::Outline::Mesas: return height * (0.25f + 0.75f * glm::smoothstep(0.48f, 0.54f, noise(4.0f)));
            case Backdrop::Outline::Towers: return height * (0.15f + noise(40.0f) * noise(3.0f) * 1.8f);
        }
        return height;
    }

    Color Shade(const MeshVertex& vertex, float haze) const {
        Vec3 color = vertex.Tint.Channels();
        // A vertex with a zero normal takes no light and keeps its own colour.
        if (vertex.Normal != Vec3(0.0f)) {
            const Vec3 normal = glm::normalize(vertex.Normal);
            color *= Engine::Lerp(light.GroundLight, light.SkyLight, normal.y * 0.5f + 0.5f).Rgb() +
                     light.SunColor.Rgb() * std::max(glm::dot(normal, light.SunDirection()), 0.0f);
        }
        const float aboveMist =
            Engine::Clamp01(glm::degrees(std::asin(glm::normalize(vertex.Position).y)) / kMistElevation);
        // Haze 0 turns the mist off as well, even at the horizon. Haze 0.3 at 2 degrees leaves a
        // clarity of 0.7 * 0.5 = 0.35.
        const float clarity = haze > 0.0f ? (1.0f - haze) * aboveMist : 1.0f;
        return Engine::Lerp(light.Horizon, Color::FromRgba({color, 1.0f}), clarity);
    }

    Engine::MeshData& SectorAt(float heading) {
        // fract wraps negative headings: -30 becomes 0.917 and lands in sector 7. The remainder
        // catches a fraction that rounds up to 1.
        return Sectors[static_cast<std::size_t>(glm::fract(heading / 360.0f) * kSectorCount) % kSectorCount];
    }

    const Engine::Lighting& light;
};

}  // namespace

void Backdrop::Ridge::Describe(Engine::Fields& fields) {
    fields("Shape", Shape);
    fields.Required("Tint", Tint);
    fields("Height", Height);
    fields("Heading", Heading);
}

void Backdrop::Figure::Describe(Engine::Fields& fields) {
    fields.Required("Model", Model);
    fields("Tint", Tint);
    fields("Count", Count);
    fields("Heading", Heading);
    fields("Elevation", Elevation);
    fields("Size", Size);
    fields("Haze", Haze);
}

void Backdrop::Describe(Engine::Fields& fields) {
    fields("Figures", Figures);
    fields("Ridges", Ridges);
}

void Backdrop::Awake() {
    const auto* environment = Object().GetComponent<Engine::Environment>();
    if (!environment) throw std::runtime_error(Object().Path() + " has a Backdrop but no Environment.");
    BackdropPainter painter(environment->Light);
    // The index serves as the seed, and for ridges as the layer too, so reordering the entries
    // changes their look.
    for (int i = 0; i < std::ssize(Figures); ++i) painter.Add(Figures[i], i);
    for (int i = 0; i < std::ssize(Ridges); ++i) painter.Add(Ridges[i], i);
    for (Engine::MeshData& sector : painter.Sectors)
        sectors.push_back(std::make_unique<Engine::Mesh>(std::move(sector)));
}

void Backdrop::Submit(Engine::RenderQueue& queue) const {
    // There is no rotation, so headings stay fixed in the world while the camera turns.
    const Engine::Mat4 aroundCamera = Engine::Compose(queue.CurrentView().Position, Engine::kNoRotation, Vec3(1.0f));
    for (const auto& sector : sectors)
        queue.AddMesh(*sector, kMaterial, aroundCamera, sector->LocalBounds().Transformed(aroundCamera));
}

}  // namespace Brimvale

/*
 * Builds the map in an order that matters. Copies of the road chunks give the extent that the
 * camera is fitted to, the road is rendered into a texture, and that texture becomes the
 * background of all later frames. The markers are added only then, or they would be drawn into the
 * background for good.
 */
#include "race_view/hud/mini_map.h"

#include "core/util/format.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "race_view/visual_configuration.h"
#include "race_view/visual_player.h"
#include "widgets/common/ui.h"

namespace Brimvale {
namespace {

using Engine::GameObject;
using Engine::MeshRenderer;
using Engine::Vec2;
using Engine::Vec3;

constexpr const char* kLayer = "MiniMap";
constexpr const char* kMiniMapCarGOPrefix = "MiniMapCar";
constexpr int kTextureSideStep = 8;
constexpr int kLongestTextureSide = 512;
// The camera looks straight down from here, so the road must lie below. Being orthographic, it
// shows the same scale at any height.
constexpr float kCameraHeight = 800;
constexpr float kSmallestMarkerMeters = 10;
/// On a circuit a kilometre across, the smallest marker would be two pixels on screen.
constexpr float kMarkerShareOfTrack = 0.1f;
constexpr float kRoadSpreadShareOfTrack = 0.005f;
/// Being smaller also keeps the other markers from hiding the player's.
constexpr float kOtherMarkerScale = 0.75f;

MeshRenderer& AddShape(std::string name, GameObject& parent, std::shared_ptr<Engine::Mesh> mesh,
                       std::shared_ptr<Engine::Material> material) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    object.Layer = kLayer;
    return MeshRenderer::AddTo(object, std::move(mesh), std::move(material));
}

/// Under a root of their own, since a chunk may be hidden by the occlusion. Returns the extent of the road.
Engine::Bounds CopyRoad(std::span<const ObjectRef> roadChunks, GameObject& root) {
    Engine::Bounds extent;
    for (const ObjectRef& chunk : roadChunks) {
        const auto* slab = chunk->GetComponent<MeshRenderer>();
        // A chunk with nothing to draw is left out of the extent too.
        if (!slab || !slab->Mesh || slab->Mesh->TriangleCount() == 0) continue;
        MeshRenderer& copy =
            AddShape(chunk->Name, root, slab->Mesh, VisualConfiguration::Instance()->MiniMapRoadMaterial);
        // Only the position carries over; a rotation or scale of the chunk would be lost.
        copy.Object().SetPosition(chunk->Position());
        extent.Encapsulate(copy.WorldBounds());
    }
    return extent;
}

void AddMarkers(std::span<const VisualPlayer> players, float diameter) {
    const VisualConfiguration& looks = *VisualConfiguration::Instance();
    for (int index = 0; index < std::ssize(players); ++index) {
        // The first player is the local one. As children of the cars, the markers follow them
        // without any update here.
        const bool isLocal = index == 0;
        const MeshRenderer& marker =
            AddShape(Format("{0}{1}", kMiniMapCarGOPrefix, index), *players[index].carGO, Engine::Primitives::Sphere(),
                     isLocal ? looks.MiniMapPlayerMaterial : looks.MiniMapGhostMaterial);
        marker.Object().SetLocalScale(Vec3(isLocal ? diameter : diameter * kOtherMarkerScale));
    }
}

}  // namespace

// An area of 1000 by 300 metres is scaled to 512 by 153 and rounded up to 512 by 160; one of 20 by
// 3 becomes 24 by 8.
glm::ivec2 SolveMinimapTextureDimensions(Vec2 trackDimensions) {
    glm::ivec2 size = glm::max(glm::ivec2(trackDimensions), kTextureSideStep);
    if (const int longest = std::max(size.x, size.y); longest > kLongestTextureSide) {
        // Multiplying before dividing matters with integers, as 512 / 1000 would be 0. The lower
        // bound keeps a long, thin track from losing its short side.
        size = glm::max(size * kLongestTextureSide / longest, kTextureSideStep);
    }
    return (size + (kTextureSideStep - 1)) / kTextureSideStep * kTextureSideStep;
}

MiniMap::MiniMap(Engine::Ui::RawImage& image, std::span<const ObjectRef> roadChunks,
                 std::span<const VisualPlayer> players)
    : image(&image) {
    GameObject& roadCopy = GameObject::Create("MiniMapRoad");
    if (const Engine::Bounds extent = CopyRoad(roadChunks, roadCopy); !extent.IsEmpty()) {
        const Vec2 track(extent.Size().x, extent.Size().z);
        const float longestSide = std::max(track.x, track.y);
        const float marker = std::max(kSmallestMarkerMeters, kMarkerShareOfTrack * longestSide);
        // Leaves room for half a marker at the road's edge. A track of 1000 by 300 metres has
        // markers of 100, a margin of 50 and a view of 1100 by 400.
        const float margin = std::max(kSmallestMarkerMeters, marker / 2);
        CreateCamera(extent.Center(), track + 2 * margin);
        DrawRoad(roadCopy, kRoadSpreadShareOfTrack * longestSide);
        FreezeBackground();
        AddMarkers(players, marker);
        // Has to follow `FreezeBackground`, which replaces the target; the earlier one holds the
        // road alone.
        image.Picture = miniMapCamera->Target;
    }
    // The copy is on the layer that the camera draws, so if it stayed it would be rendered again
    // every frame.
    Engine::DestroyImmediate(&roadCopy);
}

MiniMap::~MiniMap() {
    if (image) image->Picture = nullptr;
    // There is no camera when the road was empty.
    if (miniMapCamera) Engine::DestroyImmediate(&miniMapCamera->Object());
}

void MiniMap::CreateCamera(Vec3 center, Vec2 size) {
    GameObject& object = GameObject::Create("MiniMapCamera");
    object.SetPosition({center.x, kCameraHeight, center.z});
    object.SetLocalEulerAngles({90, 0, 0});

    const glm::ivec2 pixels = SolveMinimapTextureDimensions(size);
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.Target = std::make_shared<Engine::RenderTexture>(pixels.x, pixels.y);
    camera.Clear = Engine::ClearMode::Color;
    camera.Background = {0, 0, 0, 0};
    camera.Layers = {kLayer};
    // The size set below is half the visible height in metres. A view of 1100 by 400 gets 512 by
    // 192 pixels; at that shape its width needs a height of 412.5, more than 400, so the size is
    // 206.25.
    camera.Orthographic = true;
    // Rounding to whole steps changes the picture's shape a little, and must not cut off the sides.
    camera.OrthographicSize =
        std::max(size.y, size.x * static_cast<float>(pixels.y) / static_cast<float>(pixels.x)) / 2;
    miniMapCamera = &camera;
}

void MiniMap::DrawRoad(GameObject& roadCopy, float spread) {
    for (const Vec3 corner : {Vec3(1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(-1, 0, -1)}) {
        roadCopy.SetPosition(corner * spread);
        miniMapCamera->Render();
        // The first pass clears the colours and the later ones keep them, so the four shifted
        // roads add up to a wider one. The mode stays this way afterwards, which also spares the
        // copied background.
        miniMapCamera->Clear = Engine::ClearMode::DepthOnly;
    }
}

void MiniMap::FreezeBackground() {
    const std::shared_ptr<Engine::RenderTexture> background = miniMapCamera->Target;
    miniMapCamera->Target = std::make_shared<Engine::RenderTexture>(background->Width(), background->Height());
    // The callback shares ownership of the background, which therefore lives as long as the camera
    // needs it. Copying it over the target also wipes the markers of the previous frame.
    miniMapCamera->PreRender.Add([background](Engine::Camera& camera) { camera.Target->CopyFrom(*background); });
}

}  // namespace Brimvale

#pragma once

#include <memory>
#include <span>

#include "widgets/common/ui_types.h"

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

namespace Brimvale {

struct VisualPlayer;

/// The size in pixels of the map of an area of that many metres: one pixel a metre up to a limit, in multiples of 8.
glm::ivec2 SolveMinimapTextureDimensions(Engine::Vec2 trackDimensions);

/// Shows the track from above in an image, for as long as it lives. The road is drawn once; each frame copies that
/// picture and draws only the cars' markers over it. Without a road the image stays empty.
class MiniMap {
public:
    /// The markers become part of the cars, and go with them.
    MiniMap(Engine::Ui::RawImage& image, std::span<const ObjectRef> roadChunks, std::span<const VisualPlayer> players);
    ~MiniMap();
    MiniMap(const MiniMap&) = delete;
    MiniMap& operator=(const MiniMap&) = delete;

private:
    void CreateCamera(Engine::Vec3 center, Engine::Vec2 size);
    /// Several times, that many metres to each side, since at true scale a road is a hairline.
    void DrawRoad(Engine::GameObject& roadCopy, float spread);
    void FreezeBackground();

    Engine::Ref<Engine::Ui::RawImage> image;
    Engine::Ref<Engine::Camera> miniMapCamera;
};

}  // namespace Brimvale

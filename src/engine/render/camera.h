#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/render_queue.h"
#include "engine/render/render_texture.h"
#include "engine/scene/listed_component.h"

namespace Engine {

enum class ClearMode {
    Sky,        ///< The environment's sky, or the background colour when there is no environment.
    Color,      ///< The background colour.
    DepthOnly,  ///< Draws over what the target holds.
};

/// Draws the scene from its object, looking along +Z, once a frame while it is enabled.
class Camera : public Listed<Camera> {
public:
    /// The active camera that draws to the screen last; none if there is none.
    static Camera* Main();

    void Describe(Fields& fields) override;

    /// Draws at once, even while disabled. Does nothing when the game runs without drawing.
    void Render();
    /// Fills `queue` with what this camera sees, sorted. Needs no GL context.
    void Collect(RenderQueue& queue) const;

    View CurrentView() const;
    /// Of the target, or else of the screen.
    Vec2 PixelSize() const;
    bool Sees(const Bounds& worldBounds) const;
    /// Pixels from the top left in x and y, and in z the metres in front of the camera: x and y mean nothing
    /// unless z is positive.
    Vec3 WorldToScreen(Vec3 point) const;
    /// How many pixels a metre covers at `depth` metres in front of the camera.
    float PixelsPerMeter(float depth) const;

    float FieldOfView = 60;  ///< Degrees from the bottom of the picture to its top.
    bool Orthographic = false;
    float OrthographicSize = 5;  ///< Half the height of an orthographic picture, in metres.
    float Near = 0.5f;
    float Far = 2500;
    ClearMode Clear = ClearMode::Sky;
    Color Background{0, 0, 0, 1};
    int Depth = 0;                            ///< Cameras with lower numbers draw first.
    std::vector<std::string> Layers;          ///< Unless empty, only these are drawn.
    std::vector<std::string> ExcludedLayers;  ///< These are never drawn.
    std::optional<Lighting> Light;            ///< Used instead of the environment's.
    std::shared_ptr<RenderTexture> Target;    ///< None for the screen.

    Event<Camera&> PreRender;
    Event<Camera&> PostRender;

private:
    bool ShowsLayer(const std::string& layer) const;
};

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Brimvale {

/// What lies beyond the fog: skylines, clouds, stars and planets. It travels with the camera, so it never comes
/// nearer, and it fades into the horizon of the Environment on its object. Angles are degrees; headings run from +Z
/// towards +X, and a pair of numbers is a range.
class Backdrop : public Engine::Renderer {
public:
    enum class Outline { Peaks, Hills, Mesas, Towers };

    /// A silhouette along the horizon.
    struct Ridge {
        Outline Shape = Outline::Peaks;
        Engine::Color Tint;
        float Height = 6.0f;
        Engine::Vec2 Heading{0.0f, 360.0f};

        void Describe(Engine::Fields& fields);
    };

    /// Copies of a model in the sky, each with its front to the viewer.
    struct Figure {
        std::shared_ptr<Engine::Mesh> Model;  ///< About two units across.
        Engine::Color Tint;
        int Count = 1;
        Engine::Vec2 Heading{0.0f, 360.0f};
        Engine::Vec2 Elevation{0.0f};
        Engine::Vec2 Size{5.0f};  ///< The angle that one unit covers.
        float Haze = 0.0f;        ///< How much of the horizon's colour it takes on, 0 to 1.

        void Describe(Engine::Fields& fields);
    };

    std::vector<Figure> Figures;  ///< They lie behind the ridges.
    std::vector<Ridge> Ridges;    ///< From far to near.

    void Describe(Engine::Fields& fields) override;
    void Submit(Engine::RenderQueue& queue) const override;

private:
    void Awake() override;

    /// Sectors of the compass, so that those behind the camera are culled.
    std::vector<std::unique_ptr<Engine::Mesh>> sectors;
};

}  // namespace Brimvale

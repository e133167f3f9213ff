#pragma once

#include <string_view>

#include "engine/scene/math.h"

namespace Brimvale {

/// Lines, rays and words in the scene, for looking into what the game computes. The game draws none of them: without
/// a sink installed, every call is dropped, so a call may stay in the code at no cost.
class HostDebugDraw {
public:
    /// Where the drawing goes; a debug view, or a test.
    class ISink {
    public:
        virtual ~ISink() = default;
        virtual void DrawLine(Engine::Vec3 start, Engine::Vec3 end, Engine::Color color) = 0;
        virtual void DrawText(Engine::Vec3 position, std::string_view message, Engine::Color color, int fontSize) = 0;
    };

    static constexpr int kDefaultFontSize = 12;  ///< Pixels.

    HostDebugDraw() = delete;

    /// The sink must outlive its installation; none uninstalls it.
    static void SetSink(ISink* sink);

    static void DrawLine(Engine::Vec3 start, Engine::Vec3 end, Engine::Color color);
    /// From `start` to `start + direction`.
    static void DrawRay(Engine::Vec3 start, Engine::Vec3 direction, Engine::Color color);
    /// In white, at the default size.
    static void DrawText(Engine::Vec3 position, std::string_view message);
    static void DrawText(Engine::Vec3 position, std::string_view message, Engine::Color color, int fontSize);
};

}  // namespace Brimvale

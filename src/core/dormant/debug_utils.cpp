/*
 * Draws a short-lived circle as a line on a scene object of its own, and turns race vectors into
 * scene vectors by way of the view frame.
 */
#include "core/dormant/debug_utils.h"

#include "core/util/host_math.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "track/view_frame.h"

namespace Brimvale::DebugUtils {
namespace {

// Divided by the circumference of 2 * pi * radius, this comes to five points per metre of line. A
// radius of 2 gives 62.8, rounded up to 63 points.
constexpr float kPointsPerMeterOfRadius = 10 * Math::Util::kPi;
constexpr float kLineWidth = 0.1f;  // Metres.
constexpr float kShownForSecs = 5;

}  // namespace

Engine::Vec3 SwizzleBrimvaleToHost(Math::Vector3 v) {
    return Math::ToHost(RaceToView(v));
}

void DrawCircle(Engine::Quat rotation, Engine::Vec3 center, float radius, Engine::Color color) {
    const int points = Math::Util::CeilToInt(radius * kPointsPerMeterOfRadius);
    // A single point would make the divisor below zero. A radius of zero or less also ends here.
    if (points < 2) return;

    Engine::GameObject& circle = Engine::GameObject::Create("Debug circle");
    auto& line = circle.AddComponent<Engine::LineRenderer>();
    line.StartWidth = line.EndWidth = kLineWidth;
    line.StartColor = line.EndColor = color;
    for (int point = 0; point < points; ++point) {
        // Dividing by points - 1 puts the last point at 360 degrees, on top of the first, which
        // closes the circle.
        const float degrees = 360.0f * static_cast<float>(point) / static_cast<float>(points - 1);
        line.Points.push_back(center +
                              rotation * Engine::Vec3(Math::Util::Cos(degrees), 0, Math::Util::Sin(degrees)) * radius);
    }
    Engine::Destroy(&circle, kShownForSecs);
}

}  // namespace Brimvale::DebugUtils

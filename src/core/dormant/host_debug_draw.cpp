/*
 * Passes debug drawing on to one sink shared by the whole process. Rays turn into lines and the
 * short DrawText calls the long one, so only the two functions that reach the sink test for null.
 */
#include "core/dormant/host_debug_draw.h"

namespace Brimvale {
namespace {

// Not owned: replacing or clearing it deletes nothing.
HostDebugDraw::ISink* installedSink = nullptr;

}  // namespace

void HostDebugDraw::SetSink(ISink* sink) {
    installedSink = sink;
}

void HostDebugDraw::DrawLine(Engine::Vec3 start, Engine::Vec3 end, Engine::Color color) {
    if (installedSink) installedSink->DrawLine(start, end, color);
}

void HostDebugDraw::DrawRay(Engine::Vec3 start, Engine::Vec3 direction, Engine::Color color) {
    DrawLine(start, start + direction, color);
}

void HostDebugDraw::DrawText(Engine::Vec3 position, std::string_view message) {
    DrawText(position, message, Engine::Color{}, kDefaultFontSize);
}

void HostDebugDraw::DrawText(Engine::Vec3 position, std::string_view message, Engine::Color color, int fontSize) {
    if (installedSink) installedSink->DrawText(position, message, color, fontSize);
}

}  // namespace Brimvale

#pragma once

#include <cstdint>

namespace Engine {

/// Owns one OpenGL object. Assets outlive contexts and may never see one, so an object remembers the context
/// it was made in: in any other it tests as missing, and its owner simply uploads again.
class GpuObject {
public:
    enum class Kind : std::uint8_t { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit GpuObject(Kind kind) : kind(kind) {}
    ~GpuObject() { Release(); }
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;

    bool Exists() const;
    /// Makes the object unless it exists. Returns whether it is new, and so has to be filled.
    bool Create();
    void Release();
    unsigned Name() const { return name; }

private:
    Kind kind;
    unsigned name = 0;
    unsigned context = 0;
};

}  // namespace Engine

#pragma once

#include "engine/render/texture.h"

namespace Engine {

/// A texture that cameras draw into, with a depth buffer. It starts transparent.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}

    /// Replaces the colours with those of `source`, stretched to fit. Does nothing without drawing.
    void CopyFrom(const RenderTexture& source);
    /// A transparent image without drawing.
    Image ReadPixels() const;

    /// Sends the next draws here. Needs a context.
    void BindAsTarget() const;

private:
    mutable GpuObject framebuffer{GpuObject::Kind::Framebuffer};
    mutable GpuObject depth{GpuObject::Kind::Renderbuffer};
};

}  // namespace Engine

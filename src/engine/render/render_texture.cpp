/*
 * Gives a texture a framebuffer and a depth buffer, made the first time it is drawn into, copied
 * or read back. Copying and reading both go through BindAsTarget, so they change the bound
 * framebuffer for whatever draws next.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/gpu.h"

namespace Engine {

void RenderTexture::BindAsTarget() const {
    const bool isNew = framebuffer.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    if (!isNew) return;

    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GpuName(), 0);
    depth.Create();
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Width(), Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Name());
}

void RenderTexture::CopyFrom(const RenderTexture& source) {
    if (!Gpu::IsAvailable() || &source == this) return;
    source.BindAsTarget();
    // Binding GL_FRAMEBUFFER replaces the read side as well as the draw side, so the source has to
    // be put back for reading afterwards.
    BindAsTarget();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer.Name());
    glBlitFramebuffer(0, 0, source.Width(), source.Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image RenderTexture::ReadPixels() const {
    Image pixels(Width(), Height());
    if (!Gpu::IsAvailable()) return pixels;
    BindAsTarget();
    // Cameras draw into a texture upside down, so its rows already come top first.
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
    return pixels;
}

}  // namespace Engine

/*
 * Makes and deletes OpenGL objects of six kinds, each tied to the context it was made in. Both
 * `Create` and `Release` rely on `Exists`, which compares that context with the current one.
 */
#include "engine/render/gl/gpu_object.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/gpu.h"

namespace Engine {

bool GpuObject::Exists() const {
    return name != 0 && context == Gpu::ContextId();
}

// A name left from an earlier context is simply overwritten, as its object went with that context.
// Needs a current context.
bool GpuObject::Create() {
    if (Exists()) return false;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    context = Gpu::ContextId();
    return true;
}

void GpuObject::Release() {
    // A name from another context is forgotten, not deleted: number 7 from context 1 may be a
    // different object in context 2.
    if (Exists()) {
        switch (kind) {
            case Kind::Buffer: glDeleteBuffers(1, &name); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
            case Kind::Texture: glDeleteTextures(1, &name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
            case Kind::Program: glDeleteProgram(name); break;
        }
    }
    name = 0;
}

}  // namespace Engine

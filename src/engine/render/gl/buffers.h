#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <vector>

#include "engine/render/gl/gpu_object.h"

namespace Engine {

/// Binds `buffer` to `target` and replaces its contents.
template <class Element>
void FillBuffer(GLenum target, const GpuObject& buffer, const std::vector<Element>& elements, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), usage);
}

/// Points a shader input at a member of the vertices in the bound buffer. Bytes are read as 0..1.
template <class Vertex>
void SetVertexAttribute(GLuint location, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes buffer offsets as pointers.
    const auto* pointer = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), pointer);
}

}  // namespace Engine

/*
 * Copies vertices and indices into GPU buffers and records in a vertex array how to read them. A
 * repeated upload refills the same buffers, while a new context makes all three objects anew.
 */
#include "engine/render/gl/gpu_mesh.h"

#include "engine/render/gl/buffers.h"
#include "engine/render/mesh.h"

namespace Engine {

void GpuMesh::Upload(const MeshData& data, Usage usage) {
    const bool isNew = vertexArray.Create();
    vertexBuffer.Create();
    indexBuffer.Create();
    // Has to come before the buffers are filled: the vertex array bound at that moment is the one
    // that remembers the index buffer.
    Bind();

    const GLenum hint = usage == Usage::Lasting ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    FillBuffer(GL_ARRAY_BUFFER, vertexBuffer, data.Vertices, hint);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, data.Indices, hint);
    // The vertex array refers to the buffer by name, so the attributes stay valid when its
    // contents or size change.
    if (!isNew) return;
    SetVertexAttribute<MeshVertex>(0, 3, GL_FLOAT, offsetof(MeshVertex, Position));
    SetVertexAttribute<MeshVertex>(1, 3, GL_FLOAT, offsetof(MeshVertex, Normal));
    SetVertexAttribute<MeshVertex>(2, 2, GL_FLOAT, offsetof(MeshVertex, Uv));
    SetVertexAttribute<MeshVertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, Tint));
}

void GpuMesh::Bind() const {
    glBindVertexArray(vertexArray.Name());
}

}  // namespace Engine

#pragma once

#include "engine/render/gl/gpu_object.h"

namespace Engine {

struct MeshData;

/// The buffers that hold mesh data on the GPU.
class GpuMesh {
public:
    enum class Usage { Lasting, OneFrame };

    bool Exists() const { return vertexArray.Exists(); }
    /// Also binds the mesh.
    void Upload(const MeshData& data, Usage usage);
    void Bind() const;

private:
    GpuObject vertexArray{GpuObject::Kind::VertexArray};
    GpuObject vertexBuffer{GpuObject::Kind::Buffer};
    GpuObject indexBuffer{GpuObject::Kind::Buffer};
};

}  // namespace Engine

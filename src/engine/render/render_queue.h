#pragma once

#include <vector>

#include "engine/render/frustum.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

/// A camera's point of view for one picture.
struct View {
    Vec3 Position{0, 0, 0};
    Quat Rotation{1, 0, 0, 0};
    Mat4 Projection{1};
    Lighting Light;

    Mat4 WorldToClip() const;
};

/// One draw call.
struct DrawItem {
    const Mesh* Geometry = nullptr;  ///< None for a stretch of the queue's transient triangles.
    const Material* Look = nullptr;
    Mat4 Transform{1};
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

/// What one camera has to draw. Renderers add to it, and it keeps its memory from frame to frame.
class RenderQueue {
public:
    /// Draws happen pass by pass. The sky comes after the opaque things, and so shades only what they leave.
    enum class Pass { Opaque, Decal, Blended };
    struct Entry {
        Pass When = Pass::Opaque;
        float Order = 0;
        std::uint32_t Item = 0;

        auto operator<=>(const Entry&) const = default;
    };

    void Begin(const View& newView);
    const View& CurrentView() const { return view; }

    /// Whether anything of `material` inside the box can show, being neither out of view nor lost in the fog.
    bool IsVisible(const Bounds& worldBounds, const Material& material) const;
    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& transform, const Bounds& worldBounds);
    /// Has `build(MeshData&)` append triangles in world space, which last for this picture only.
    template <class Build>
    void AddTransient(const Material& material, const Bounds& worldBounds, const Build& build) {
        if (!IsVisible(worldBounds, material)) return;
        const auto first = static_cast<std::uint32_t>(transient.Indices.size());
        build(transient);
        Add({nullptr, &material, Mat4(1), first, static_cast<std::uint32_t>(transient.Indices.size()) - first},
            worldBounds);
    }

    /// Orders opaque things front to back, so hidden pixels are not shaded, and blended things back to front.
    void Sort();
    const std::vector<Entry>& Entries() const { return entries; }
    const DrawItem& ItemOf(const Entry& entry) const { return items[entry.Item]; }
    const MeshData& Transient() const { return transient; }

private:
    void Add(const DrawItem& item, const Bounds& worldBounds);

    View view;
    Vec3 forward{0, 0, 1};
    Frustum frustum{Mat4(1)};
    std::vector<DrawItem> items;
    std::vector<Entry> entries;
    MeshData transient;
};

}  // namespace Engine

/*
 * Submits one mesh with one material to the render queue, unless it has no bounds or lies beyond
 * its draw distance.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/render_queue.h"

namespace Engine {
namespace {

const Material kPlain;

}  // namespace

MeshRenderer& MeshRenderer::AddTo(GameObject& object, std::shared_ptr<Engine::Mesh> mesh,
                                  std::shared_ptr<Engine::Material> material) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.Mesh = std::move(mesh);
    renderer.Material = std::move(material);
    return renderer;
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("Mesh", Mesh);
    fields("DrawDistance", DrawDistance);
    fields.Shorthand("Mesh");
}

Bounds MeshRenderer::WorldBounds() const {
    return Mesh ? Mesh->LocalBounds().Transformed(Object().WorldMatrix()) : Bounds{};
}

void MeshRenderer::Submit(RenderQueue& queue) const {
    const Bounds bounds = WorldBounds();
    // Without a mesh the bounds are empty, so this also guards the dereference of Mesh below.
    if (bounds.IsEmpty()) return;
    const Vec3 eye = queue.CurrentView().Position;
    // Clamping the eye into the box gives the box's nearest point. With a limit of 50, a box from
    // x = 40 to 60 is still drawn from x = 0.
    if (DrawDistance > 0 && glm::distance(eye, glm::clamp(eye, bounds.Min, bounds.Max)) > DrawDistance) return;
    queue.AddMesh(*Mesh, MaterialOr(kPlain), Object().WorldMatrix(), bounds);
}

}  // namespace Engine

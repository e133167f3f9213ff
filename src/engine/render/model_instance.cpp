/*
 * Turns a model's node tree into child objects with mesh renderers, which share the model's meshes
 * and materials. ModelInstance does this as it is built from data.
 */
#include "engine/render/model_instance.h"

#include "engine/assets/fields.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {
namespace {

void InstantiateNodes(const std::vector<Model::Node>& nodes, GameObject& parent) {
    for (const Model::Node& node : nodes) {
        GameObject& object = GameObject::Create(node.Name, &parent);
        // Each level copies from its parent, so the layer of the outermost object reaches the
        // whole tree.
        object.Layer = parent.Layer;
        object.SetLocalPosition(node.Position);
        object.SetLocalRotation(node.Rotation);
        object.SetLocalScale(node.Scale);
        for (const Model::Part& part : node.Parts) MeshRenderer::AddTo(object, part.Geometry, part.Look);
        InstantiateNodes(node.Children, object);
    }
}

}  // namespace

void InstantiateModel(const Model& model, GameObject& parent) {
    InstantiateNodes(model.Roots, parent);
}

void ModelInstance::Describe(Fields& fields) {
    fields.Required("Model", model);
    fields.Shorthand("Model");
}

void ModelInstance::Build(const DataNode& data) {
    // An earlier Build that set a model also made its children, so another value is refused.
    if (model) data.Fail("a prefab's model cannot be overridden; make it a parameter");
    ReadValue(data.IsObject() ? data["Model"] : data, model);
    if (model) InstantiateModel(*model, Object());
}

}  // namespace Engine

#pragma once

#include "engine/render/model.h"
#include "engine/scene/component.h"

namespace Engine {

/// Adds the nodes of `model` to `parent` as named children with mesh renderers.
void InstantiateModel(const Model& model, GameObject& parent);

/// In data, `"ModelInstance": "models/cars/razorback"` gives the object that model's nodes as its first children.
/// The rest of the file can refer to them and override them like any others.
class ModelInstance : public Component {
public:
    void Describe(Fields& fields) override;
    void Build(const DataNode& data) override;

private:
    std::shared_ptr<Model> model;
};

}  // namespace Engine

/*
 * Turns a data node into a tree of objects in two passes. `Apply` walks the node, creates objects
 * and components, and sets names, flags and placement at once, but only queues component data as
 * layers. `ReadFields` then reads the queued layers into the components, when the whole tree
 * exists. Prefabs come first and overrides last, so a later layer replaces what an earlier one
 * set.
 */
#include "engine/scene/object_loader.h"

#include <fmt/format.h>

#include <deque>

#include "engine/assets/fields.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

/// Limits how deeply prefabs contain or refer to each other, which is how a cycle shows.
class NestingGuard {
public:
    // The counter is static, so it also spans loads started while another is still under way. When
    // `Fail` throws, `depth` has not been raised yet, which matters because the destructor of a
    // half-built guard does not run.
    explicit NestingGuard(const DataNode& node) {
        if (depth >= kMaxDepth) node.Fail("a prefab contains or refers to itself");
        ++depth;
    }
    NestingGuard(const NestingGuard&) = delete;
    ~NestingGuard() { --depth; }

private:
    static constexpr int kMaxDepth = 24;
    static inline int depth = 0;
};

template <class T>
T As(const DataNode& node) {
    T value{};
    ReadValue(node, value);
    return value;
}

/// Makes all objects and components first and reads their fields afterwards, so that any can refer to any other.
/// A prefab and its overrides are layers that are read one over the other.
class ObjectLoader {
public:
    // The order gives precedence: prefab content, then this node's own members, then its children,
    // then overrides. Overrides follow the children because their paths may name objects from
    // either the prefab or this node. Each is applied like a node of its own, so it can add
    // components and children too.
    void Apply(GameObject& object, const DataNode& data, DataNode::Parameters arguments = {}) {
        const DataNode node = WithDefaults(data, std::move(arguments)).OwnedBy(&object);
        if (const auto prefab = node.Find("prefab")) ApplyPrefab(object, *prefab, node.Find("with"));
        for (const auto& [key, member] : node.Members()) ApplyMember(object, key, member);
        if (const auto children = node.Find("children")) {
            for (const DataNode& child : children->Elements()) AddChildren(object, child, node.Path());
        }
        if (const auto overrides = node.Find("override")) {
            for (const auto& [path, member] : overrides->Members()) Apply(ResolveBelow(object, member, path), member);
        }
    }

    // `enabled` is read beside the component's own fields and stays true unless a layer sets it.
    // Validation waits for a second loop so that a component can look at others whose fields are
    // already filled.
    void ReadFields() {
        for (const Pending& pending : components) {
            Fields fields = Fields::Of(*pending.Target);
            bool enabled = true;
            fields("enabled", enabled);
            for (const DataNode& layer : pending.Layers) fields.Read(layer);
            fields.CheckComplete(pending.Layers.back());
            pending.Target->SetEnabled(enabled);
        }
        for (const Pending& pending : components) AtNode(pending.Layers.back(), [&] { pending.Target->Validate(); });
    }

private:
    struct Pending {
        Component* Target;
        std::vector<DataNode> Layers;
    };

    static DataNode WithDefaults(const DataNode& data, DataNode::Parameters arguments) {
        const auto defaults = data.Find("params");
        for (const auto& [name, argument] : arguments) {
            if (!defaults || !defaults->Find(name)) argument.Fail(data.File() + " has no such parameter");
        }
        if (!defaults) return data;
        // `emplace` leaves existing keys alone, so arguments win over defaults: `size: 1, tint:
        // red` with the argument `size: 2` gives size 2 and tint red.
        for (const auto& [name, value] : defaults->Members()) arguments.emplace(name, value);
        return data.WithParameters(std::move(arguments));
    }

    void ApplyPrefab(GameObject& object, const DataNode& name, const std::optional<DataNode>& with) {
        const NestingGuard guard(name);
        if (!Assets::HasData(name.AsString())) name.Fail(fmt::format("there is no prefab \"{}\"", name.AsString()));
        DataNode::Parameters arguments;
        if (with) {
            for (const auto& [key, value] : with->Members()) arguments.emplace(key, value);
        }
        Apply(object, Assets::ReadData(name.AsString()), std::move(arguments));
    }

    void ApplyMember(GameObject& object, std::string_view key, const DataNode& value) {
        if (key == "name") return ReadValue(value, object.Name);
        if (key == "tag") return ReadValue(value, object.Tag);
        if (key == "layer") return ReadValue(value, object.Layer);
        if (key == "active") return object.SetActive(value.AsBool());
        if (key == "position") return object.SetLocalPosition(As<Vec3>(value));
        if (key == "rotation") return object.SetLocalRotation(As<Quat>(value));
        if (key == "scale") return object.SetLocalScale(As<Vec3>(value));
        if (key == "rect") return AddLayer(object, "RectTransform", value);
        // These are dealt with elsewhere in this class; without the check they would be looked up
        // as component types and fail.
        for (const char* structural : {"prefab", "with", "params", "children", "override", "repeat"}) {
            if (key == structural) return;
        }
        AddLayer(object, key, value);
    }

    /// A key such as "Animator#glow" gives the object a further component of one type.
    void AddLayer(GameObject& object, std::string_view key, const DataNode& data) {
        // The whole key, suffix included, identifies the component, so a prefab and an override
        // that both say `Animator#glow` add layers to one component, while `Animator` is another.
        // Only the part before `#` names the type.
        Pending*& pending = componentsByKey[{&object, std::string(key)}];
        if (!pending) {
            const ComponentType* type = ComponentRegistry::Shared().Find(key.substr(0, key.find('#')));
            if (!type) data.Fail("this is neither a component nor a property of objects");
            pending = &components.emplace_back(Pending{&object.AddComponent(type->Create), {}});
        }
        pending->Layers.push_back(data);
        AtNode(data, [&] { pending->Target->Build(data); });
    }

    void AddChildren(GameObject& parent, const DataNode& data, const std::string& parentPath) {
        const auto name = data.Find("name");
        const DataNode named = name ? data.Renamed(fmt::format("{}/{}", parentPath, name->AsString())) : data;
        const auto repeat = data.Find("repeat");
        // With the name `Star`, a `repeat` of 3 makes Star1, Star2 and Star3; 0 or less makes
        // none. The number is appended after `Apply`, which sets the name.
        for (int number = 1, count = repeat ? As<int>(*repeat) : 1; number <= count; ++number) {
            GameObject& child = GameObject::Create("", &parent);
            Apply(child, named);
            if (repeat) child.Name += std::to_string(number);
        }
    }

    // A deque, because `componentsByKey` points at its elements and growth at the end must not
    // move them.
    std::deque<Pending> components;
    std::map<std::pair<const GameObject*, std::string>, Pending*> componentsByKey;
};

}  // namespace

// The root starts with the file's name without folder and extension, which a `name` in the data
// replaces. On failure the half-built tree is destroyed before the error goes on.
GameObject& LoadDetachedObject(const DataNode& data) {
    const NestingGuard guard(data);
    GameObject& root = Scene::Current().CreateDetached(std::filesystem::path(data.File()).stem());
    try {
        ObjectLoader loader;
        loader.Apply(root, data);
        loader.ReadFields();
    } catch (...) {
        DestroyImmediate(&root);
        throw;
    }
    return root;
}

GameObject& LoadObject(const DataNode& data, GameObject* parent) {
    GameObject& object = LoadDetachedObject(data);
    Scene::Current().Attach(object, parent);
    return object;
}

}  // namespace Engine

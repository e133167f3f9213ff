#pragma once

#include "engine/assets/fields.h"

namespace Engine {

struct ComponentType;

/// Calls that a designer has bound to something that happens: one text, or a list of them, made in order.
///
///     "Dialog.Close"                     the nearest such component upwards, or else the scene's, found when called
///     "Shop:Tabs.Select('gems', 2)"      a component on the object "Shop"; an argument "@Name" is an object
///     "Hint:SetActive(true)"             shows or hides the object "Hint"
///
/// Components, operations and arguments are checked when the data is loaded.
class BoundEvent {
public:
    /// What one call throws is logged, and the others are still made.
    void Invoke() const;
    void operator()() const { Invoke(); }
    bool Empty() const { return bindings.empty(); }
    /// Whether any call is to an operation of that name.
    bool Calls(std::string_view operation) const;

    void Read(const DataNode& node);
    void Remap(const CloneMap& copies);

private:
    struct Binding {
        const ComponentType* Type = nullptr;  ///< None for `SetActive`.
        std::string OperationName;
        std::vector<Argument> Arguments;
        bool SearchesScene = false;
        mutable Ref<SceneEntity> Target;
        mutable std::function<void(std::span<const Argument>)> Call;  ///< Looked up on first use.
    };

    static Binding Parse(const DataNode& node);
    static void Call(const Binding& binding);

    std::vector<Binding> bindings;
};

}  // namespace Engine

#pragma once

#include <map>
#include <string>

#include "engine/base/names.h"
#include "engine/scene/component.h"

namespace Engine {

struct ComponentType {
    ComponentFactory Create;
    bool (*Matches)(const Component& component);  ///< True for derived types too.
};

/// The component types that data files can name, by their class names.
class ComponentRegistry {
public:
    static ComponentRegistry& Shared();

    /// Adding a type again changes nothing.
    template <class... Types>
    void Add() {
        (Add(TypeName<Types>(), {&MakeComponent<Types>, &Is<Types>}), ...);
    }
    const ComponentType* Find(std::string_view name) const;

private:
    template <class T>
    static bool Is(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    void Add(std::string_view name, ComponentType type);

    std::map<std::string, ComponentType, std::less<>> types;
};

}  // namespace Engine

/*
 * Keeps one shared table of component types by name, which `Add` fills and `Find` reads.
 */
#include "engine/scene/component_registry.h"

#include <stdexcept>

namespace Engine {

ComponentRegistry& ComponentRegistry::Shared() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(std::string_view name, ComponentType type) {
    // `emplace` keeps an existing entry, so a second type under the same name shows up as a
    // different factory.
    const auto entry = types.emplace(name, type).first;
    if (entry->second.Create != type.Create) throw std::logic_error("Two components are named " + entry->first + ".");
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto entry = types.find(name);
    return entry == types.end() ? nullptr : &entry->second;
}

}  // namespace Engine

/*
 * Wraps a typed function so that it can be called with a list of variants. MakeOperation deduces
 * the parameter types, records the kind of each, and builds a call that turns every variant back
 * through FromArgument. Callers must pass one argument per entry of ArgumentKinds, holding that
 * alternative; std::get throws on another.
 */
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/game_object.h"

namespace Engine {

using Argument = std::variant<bool, double, std::string, Ref<GameObject>>;

/// Something a component lets designer-bound events call.
struct Operation {
    // Not owned: the text has to outlive the operation.
    std::string_view Name;
    std::vector<size_t> ArgumentKinds;  ///< For each parameter, the index of its alternative in `Argument`.
    std::function<void(std::span<const Argument>)> Call;
};

namespace Detail {

template <class T>
constexpr size_t ArgumentKind() {
    // These numbers follow the order of alternatives in Argument. As bool is arithmetic too, its
    // test comes first.
    if constexpr (std::is_same_v<T, bool>) return 0;
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) return 1;
    return std::is_pointer_v<T> ? 3 : 2;
}

template <class T>
T FromArgument(const Argument& argument) {
    const auto& value = std::get<ArgumentKind<T>()>(argument);
    if constexpr (std::is_enum_v<T>) {
        // Enums travel as numbers: 2.0 becomes the enumerator with value 2.
        return static_cast<T>(static_cast<int>(value));
    } else if constexpr (std::is_pointer_v<T> && !std::is_convertible_v<GameObject*, T>) {
        // Pointers that a GameObject* does not convert to are looked up as components; an empty
        // reference gives null.
        return value ? value->template GetComponent<std::remove_pointer_t<T>>() : nullptr;
    } else {
        return static_cast<T>(value);
    }
}

template <class Result, class... Args>
Operation MakeOperation(std::string_view name, std::function<Result(Args...)> function) {
    auto call = [function = std::move(function)]([[maybe_unused]] std::span<const Argument> arguments) {
        [&]<size_t... I>(std::index_sequence<I...>) {
            // Decaying lets a `const std::string&` parameter use the text alternative.
            function(FromArgument<std::decay_t<Args>>(arguments[I])...);
        }
        (std::index_sequence_for<Args...>());
    };
    return {name, {ArgumentKind<std::decay_t<Args>>()...}, std::move(call)};
}

}  // namespace Detail
}  // namespace Engine

#pragma once

#include <array>
#include <string_view>
#include <utility>

// The names of types and enumerators, taken from the compiler so that data files and code cannot drift apart.
namespace Engine {
namespace Detail {

/// The template argument in a function's signature, without its namespaces; empty for an enum value without a name.
constexpr std::string_view ArgumentName(std::string_view signature) {
    signature.remove_prefix(signature.find(" = ") + 3);
    signature = signature.substr(0, signature.find_first_of(";]"));
    const std::string_view name = signature.substr(signature.find_last_of(':') + 1);
    return name.find(')') == std::string_view::npos ? name : std::string_view();
}

template <auto Value>
constexpr std::string_view ValueName() {
    return ArgumentName(__PRETTY_FUNCTION__);
}

constexpr int kLowestEnumerator = -1;
constexpr int kEnumeratorCount = 48;

template <class E, int... Indices>
constexpr std::array<std::string_view, sizeof...(Indices)> ValueNames(std::integer_sequence<int, Indices...>) {
    return {ValueName<static_cast<E>(Indices + kLowestEnumerator)>()...};
}

template <class E>
inline constexpr auto kEnumeratorNames = ValueNames<E>(std::make_integer_sequence<int, kEnumeratorCount>());

}  // namespace Detail

template <class T>
constexpr std::string_view TypeName() {
    return Detail::ArgumentName(__PRETTY_FUNCTION__);
}

/// For scoped enums with values from -1 to 46. Any other value has the empty name.
template <class E>
constexpr std::string_view EnumName(E value) {
    const int index = static_cast<int>(value) - Detail::kLowestEnumerator;
    return index >= 0 && index < Detail::kEnumeratorCount ? Detail::kEnumeratorNames<E>[index] : std::string_view();
}

}  // namespace Engine

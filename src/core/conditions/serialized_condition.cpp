/*
 * Builds a tree of condition nodes from JSON, leaving out what it can't read rather than rejecting
 * the whole tree. FromJson starts ReadNode at the root, and ReadNode calls itself for the
 * children. The two factories make the same kind of node directly from values in code.
 */
#include "core/conditions/serialized_condition.h"

#include <nlohmann/json.hpp>

namespace Brimvale::Utils {
namespace {

using Json = nlohmann::ordered_json;

std::optional<std::string> ReadText(const Json& node, const char* key) {
    const auto member = node.find(key);
    if (member == node.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

std::optional<std::string> ReadValue(const Json& node) {
    const auto member = node.find("Value");
    if (member == node.end() || !member->is_number()) return ReadText(node, "Value");
    // Integers keep their exact digits as text, without a detour through double, which would round
    // large ones.
    if (member->is_number_integer()) return member->dump();

    constexpr double kInt64Range = 0x1p63;
    const double number = member->get<double>();
    // 2^63 is the first double past the int64_t range, where the cast below would be undefined.
    // The negated test also turns away NaN. Fractions are cut toward zero, so 2.9 gives "2".
    if (!(std::abs(number) < kInt64Range)) return std::nullopt;
    return std::to_string(static_cast<int64_t>(number));
}

std::optional<SerializedCondition> ReadNode(const Json& node, int depth) {
    // The root has depth 1, so a node at depth 16 is still read and its children are not.
    if (!node.is_object() || depth > SerializedCondition::kMaxDepth) return std::nullopt;
    SerializedCondition result{.Field = ReadText(node, "Field"), .Op = ReadText(node, "Op"), .Value = ReadValue(node)};
    if (!result.Op) return std::nullopt;

    if (const auto children = node.find("Conditions"); children != node.end() && children->is_array()) {
        // An empty array gives a present but empty list, unlike a missing one. An unreadable child
        // is skipped and its siblings stay.
        result.Conditions.emplace();
        for (const Json& child : *children) {
            if (auto read = ReadNode(child, depth + 1)) result.Conditions->push_back(std::move(*read));
        }
    }
    return result;
}

}  // namespace

SerializedCondition SerializedCondition::Comparison(std::string field, std::string op, std::string value) {
    return {.Field = std::move(field), .Op = std::move(op), .Value = std::move(value)};
}

SerializedCondition SerializedCondition::Group(std::string op, std::vector<SerializedCondition> children) {
    return {.Op = std::move(op), .Conditions = std::move(children)};
}

std::optional<SerializedCondition> SerializedCondition::FromJson(const Json& node) {
    return ReadNode(node, 1);
}

}  // namespace Brimvale::Utils

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Brimvale::Utils {

/// One node of a condition tree as the server sends it. Absent differs from empty in every member.
struct SerializedCondition {
    std::optional<std::string> Field = {};
    std::optional<std::string> Op = {};
    std::optional<std::string> Value = {};
    std::optional<std::vector<SerializedCondition>> Conditions = {};

    static SerializedCondition Comparison(std::string field, std::string op, std::string value);
    static SerializedCondition Group(std::string op, std::vector<SerializedCondition> children = {});

    /// Nodes below this depth are dropped when reading, since the tree comes from outside and is walked recursively.
    static constexpr int kMaxDepth = 16;

    /// Reads a condition object. Gives none for anything else, and for a node without "Op", which can mean nothing.
    static std::optional<SerializedCondition> FromJson(const nlohmann::ordered_json& node);
};

}  // namespace Brimvale::Utils

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/conditions/serialized_condition.h"

namespace Brimvale::Utils {

/// A tree of And/Or groups over comparisons of numbered fields with constants. It tells whether it holds and how far
/// the fields are from making it hold. Field names and numbers belong to the user. Once loaded it is only read, so any
/// number of threads may evaluate it.
class ConditionLogic {
public:
    enum class ConditionOp { None, Lt, Le, Eq, Ge, Gt, Ne };
    enum class ConditionGroupOp { None, And, Or };

    /// What a comparison of a number with a text does.
    enum class MixedKinds {
        Throw,  ///< Throws std::invalid_argument.
        Fail,   ///< Is false, at distance 0. For trees that come from outside.
    };

    using SerializedCondition = Utils::SerializedCondition;
    using FieldValue = std::variant<std::monostate, int64_t, std::string>;
    using FieldNameReader = std::function<int32_t(const std::string& name)>;
    using FieldValueReader = std::function<FieldValue(int32_t field)>;
    using FieldScaleReader = std::function<double(int32_t field)>;

    struct Condition {
        int32_t Field = 0;
        ConditionOp Op = ConditionOp::None;
        FieldValue Value;
    };

    struct ConditionGroup {
        ConditionGroupOp Op = ConditionGroupOp::And;
        std::vector<Condition> Conditions;
        std::vector<ConditionGroup> Groups;
    };

    ConditionLogic() = default;
    explicit ConditionLogic(MixedKinds mixedKinds) : mixedKinds(mixedKinds) {}

    /// Adds a tree to the root, which is an And: everything loaded must hold. A node with a malformed operator is
    /// ignored or never holds; one with no operator at all throws std::invalid_argument.
    void Load(const std::optional<SerializedCondition>& data, const FieldNameReader& fieldNameReader);
    void ClearConditions() { root = {}; }

    bool Evaluate(const FieldValueReader& fieldReader) const;

    /// What is left to do, in field units; it saturates. Eq and Ne have no distance, and Gt and Lt measure like Ge and
    /// Le, so 0 does not imply that the tree holds.
    int64_t EvaluateDistance(const FieldValueReader& fieldReader) const;

    /// The distance with each comparison weighted by the scale of its field.
    double EvaluateScaledDistance(const FieldValueReader& fieldReader, const FieldScaleReader& scaleReader) const;

private:
    bool EvaluateGroup(const ConditionGroup& group, const FieldValueReader& fieldReader) const;
    bool EvaluateCondition(const Condition& condition, const FieldValueReader& fieldReader) const;
    int64_t ConditionDistance(const Condition& condition, const FieldValueReader& fieldReader) const;
    void ReportMixedKinds() const;

    ConditionGroup root;
    MixedKinds mixedKinds = MixedKinds::Throw;
};

}  // namespace Brimvale::Utils

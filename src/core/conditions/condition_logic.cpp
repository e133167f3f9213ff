/*
 * Builds a tree of And and Or groups from serialized conditions, and answers two questions about
 * it: whether it holds, and how far the numbers are from making it hold. Load fills the tree
 * through LoadNode, with names turned into fields by the caller's reader. Evaluation walks the
 * tree and asks another reader for current values, so the tree itself stores no progress. Truth
 * and distance are computed separately, and a distance of 0 does not prove that the tree holds.
 */
#include "core/conditions/condition_logic.h"

#include <algorithm>
#include <compare>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "core/util/text.h"

namespace Brimvale::Utils {
namespace {

using Op = ConditionLogic::ConditionOp;
using GroupOp = ConditionLogic::ConditionGroupOp;
using Group = ConditionLogic::ConditionGroup;

constexpr int64_t kFarthest = std::numeric_limits<int64_t>::max();

// These two tests are looser than the parsing below. A near miss such as "AndX" or "LeX" therefore becomes a node that
// never holds, where ignoring it would make the rule always hold.
bool IsGroup(std::string_view op) {
    return op.starts_with("And") || op.ends_with("Or");
}

bool IsCondition(std::string_view op) {
    const auto contains = [op](std::string_view name) { return op.find(name) != std::string_view::npos; };
    return op.starts_with("Lt") || op.ends_with("Ne") || contains("Le") || contains("Eq") || contains("Ge") ||
           contains("Gt");
}

// Demands the exact name, unlike IsGroup. "AndX" therefore gives None, for which a group evaluates
// to false and has distance 0.
GroupOp ParseGroupOp(std::string_view name) {
    if (name == "And") return GroupOp::And;
    return name == "Or" ? GroupOp::Or : GroupOp::None;
}

Op ParseOp(std::string_view name) {
    constexpr std::pair<std::string_view, Op> kOps[] = {{"Lt", Op::Lt}, {"Le", Op::Le}, {"Eq", Op::Eq},
                                                        {"Ge", Op::Ge}, {"Gt", Op::Gt}, {"Ne", Op::Ne}};
    for (const auto& [text, op] : kOps) {
        if (text == name) return op;
    }
    return Op::None;
}

ConditionLogic::FieldValue ParseValue(const std::optional<std::string>& text) {
    if (!text) return {};
    // Numbers are tried first, so "12" becomes an integer and "T12" stays text. The kind chosen
    // here must match the field's kind when the two are compared.
    if (const auto number = Text::Parse<int64_t>(*text)) return *number;
    return *text;
}

void LoadNode(const SerializedCondition& node, Group& parent, const ConditionLogic::FieldNameReader& fieldNameReader) {
    if (!node.Op) throw std::invalid_argument("A condition has no operator.");
    if (IsGroup(*node.Op)) {
        // A group without a list leaves no trace, whereas an empty list makes a group without
        // members: as And it holds, as Or it does not.
        if (!node.Conditions) return;
        // This reference stays valid during the recursion, because children are added to the new
        // group's own lists and not to the parent's.
        Group& group = parent.Groups.emplace_back();
        group.Op = ParseGroupOp(*node.Op);
        for (const SerializedCondition& child : *node.Conditions) LoadNode(child, group, fieldNameReader);
    } else if (IsCondition(*node.Op)) {
        parent.Conditions.push_back(
            {fieldNameReader(node.Field.value_or("")), ParseOp(*node.Op), ParseValue(node.Value)});
    }
}

// The order is that of the field relative to the constant, so Lt means that the field is the
// smaller one.
bool Satisfies(Op op, std::strong_ordering order) {
    switch (op) {
        case Op::Lt: return std::is_lt(order);
        case Op::Le: return std::is_lteq(order);
        case Op::Eq: return std::is_eq(order);
        case Op::Ge: return std::is_gteq(order);
        case Op::Gt: return std::is_gt(order);
        case Op::Ne: return std::is_neq(order);
        case Op::None: break;
    }
    return false;
}

/// max(0, high - low), saturating.
int64_t Gap(int64_t low, int64_t high) {
    int64_t gap = 0;
    if (high <= low) return 0;
    // The difference is positive here, so it can overflow only upwards, when low is negative: from
    // -1 to the largest value gives kFarthest.
    return __builtin_sub_overflow(high, low, &gap) ? kFarthest : gap;
}

int64_t AddDistances(int64_t a, int64_t b) {
    // Both distances must be zero or more, as Gap returns them; then kFarthest - b cannot
    // overflow, and the test comes before the sum that could.
    return a > kFarthest - b ? kFarthest : a + b;
}

double AddDistances(double a, double b) {
    return a + b;
}

/// An And group is as far as all its members together, an Or group as far as its nearest member.
template <typename Distance, typename Measure>
Distance GroupDistance(const Group& group, Distance farthest, const Measure& measure) {
    if (group.Op == GroupOp::None) return 0;
    const bool nearest = group.Op == GroupOp::Or;
    // Each start value leaves the first member's distance unchanged. Distances 7 and 3 give 10 in
    // an And group and 3 in an Or group; an Or group without members stays at the farthest.
    Distance total = nearest ? farthest : 0;
    const auto include = [&](Distance part) { total = nearest ? std::min(total, part) : AddDistances(total, part); };
    for (const auto& condition : group.Conditions) include(measure(condition));
    for (const Group& subgroup : group.Groups) include(GroupDistance(subgroup, farthest, measure));
    return total;
}

}  // namespace

void ConditionLogic::Load(const std::optional<SerializedCondition>& data, const FieldNameReader& fieldNameReader) {
    // Adds to the root and does not clear it, so a second call extends the tree. If a node throws,
    // those read before it remain.
    if (data) LoadNode(*data, root, fieldNameReader);
}

bool ConditionLogic::Evaluate(const FieldValueReader& fieldReader) const {
    return EvaluateGroup(root, fieldReader);
}

int64_t ConditionLogic::EvaluateDistance(const FieldValueReader& fieldReader) const {
    return GroupDistance(root, kFarthest,
                         [&](const Condition& condition) { return ConditionDistance(condition, fieldReader); });
}

double ConditionLogic::EvaluateScaledDistance(const FieldValueReader& fieldReader,
                                              const FieldScaleReader& scaleReader) const {
    return GroupDistance(root, std::numeric_limits<double>::infinity(), [&](const Condition& condition) {
        // Scaled before the group adds or compares, so that millimetres and milliseconds meet as
        // metres and seconds. The distance is finite even when saturated, so a scale of 0 gives 0
        // and not NaN.
        return scaleReader(condition.Field) * static_cast<double>(ConditionDistance(condition, fieldReader));
    });
}

bool ConditionLogic::EvaluateGroup(const ConditionGroup& group, const FieldValueReader& fieldReader) const {
    if (group.Op == GroupOp::None) return false;
    // The result that settles a group early: one true member for Or, one false member for And.
    // Members after it are not evaluated, so their mixed kinds go unreported.
    const bool decisive = group.Op == GroupOp::Or;
    for (const Condition& condition : group.Conditions) {
        if (EvaluateCondition(condition, fieldReader) == decisive) return decisive;
    }
    for (const ConditionGroup& subgroup : group.Groups) {
        if (EvaluateGroup(subgroup, fieldReader) == decisive) return decisive;
    }
    return !decisive;
}

bool ConditionLogic::EvaluateCondition(const Condition& condition, const FieldValueReader& fieldReader) const {
    if (condition.Op == Op::None) return false;
    const FieldValue field = fieldReader(condition.Field);
    // A field without a value fails every operator, even Ne.
    if (std::holds_alternative<std::monostate>(field)) return false;

    // A missing constant is smaller than any field value.
    if (std::holds_alternative<std::monostate>(condition.Value)) {
        // So Gt, Ge and Ne hold, while Lt, Le and Eq do not.
        return Satisfies(condition.Op, std::strong_ordering::greater);
    }
    // Comparing variants of different kinds would order them by their index and give an answer
    // without meaning, so this test must come first.
    if (field.index() != condition.Value.index()) {
        ReportMixedKinds();
        return false;
    }
    return Satisfies(condition.Op, field <=> condition.Value);
}

int64_t ConditionLogic::ConditionDistance(const Condition& condition, const FieldValueReader& fieldReader) const {
    const bool mustRise = condition.Op == Op::Ge || condition.Op == Op::Gt;
    const bool mustFall = condition.Op == Op::Le || condition.Op == Op::Lt;
    // Only ordered comparisons have a distance. Eq and Ne count as 0 whether they hold or not.
    if (!mustRise && !mustFall) return 0;

    const FieldValue field = fieldReader(condition.Field);
    const auto* current = std::get_if<int64_t>(&field);
    if (!current) return 0;
    const auto* target = std::get_if<int64_t>(&condition.Value);
    // A constant that is text or absent ends here; EvaluateCondition, by contrast, accepts an
    // absent one.
    if (!target) {
        ReportMixedKinds();
        return 0;
    }
    // For Ge 10 a field of 4 is 6 away; for Le 60000 a field of 61500 is 1500 away. Gt and Lt
    // measure to the constant itself, so a field equal to it has distance 0 without satisfying
    // them.
    return mustRise ? Gap(*current, *target) : Gap(*target, *current);
}

void ConditionLogic::ReportMixedKinds() const {
    // In any other mode this returns quietly, so callers must still supply a result of their own.
    if (mixedKinds == MixedKinds::Throw) throw std::invalid_argument("A condition compares values of different kinds.");
}

}  // namespace Brimvale::Utils

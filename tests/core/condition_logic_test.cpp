/*
 * Loads condition trees from JSON and evaluates them against three fixed fields, A = 7, B = -1 and
 * Track = "HILL". Tree turns field names into numbers with FieldNumber while loading, and Fields
 * turns those numbers into values while evaluating. Each tree answers two questions: whether it
 * holds, and how far the fields are from making it hold. The tests pin both answers, along with
 * unknown names, mixed kinds and deep nesting.
 */
#include "core/conditions/condition_logic.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

namespace Brimvale::Utils {
namespace {

// The distance for what cannot be reached, and the ceiling for sums and differences that would
// overflow.
constexpr int64_t kFarthest = std::numeric_limits<int64_t>::max();

// Unknown names get 0, for which the lookup below returns an empty value.
int32_t FieldNumber(const std::string& name) {
    return name == "A" ? 1 : name == "B" ? 2 : name == "Track" ? 3 : 0;
}

ConditionLogic::FieldValue Fields(int32_t field) {
    switch (field) {
        case 1: return int64_t{7};
        // Negative on purpose: the distance from -1 to the largest value is one more than the type
        // can hold.
        case 2: return int64_t{-1};
        case 3: return "HILL";
        default: return {};
    }
}

ConditionLogic Tree(const std::string& json, ConditionLogic::MixedKinds mixed = ConditionLogic::MixedKinds::Throw) {
    ConditionLogic logic(mixed);
    logic.Load(SerializedCondition::FromJson(nlohmann::ordered_json::parse(json)), FieldNumber);
    return logic;
}

TEST(ConditionLogic, HoldsAndMeasures) {
    // A distance of 0 does not mean that a condition holds: 7 > 7 and 7 == 9 both fail with 0. An
    // "Or" takes the smaller distance and an "And" the sum: 7 to 10 is 3 and -1 to 3 is 4, giving
    // 3 and 7. An empty nested "Or" is out of reach, and adding 3 to that must not wrap round. A
    // node without a "Conditions" list holds, unlike an "Or" whose list is empty.
    const struct {
        const char* Json;
        bool Holds;
        int64_t Distance;
    } cases[] = {
        {R"({"Field":"A","Op":"Ge","Value":10})", false, 3},
        {R"({"Field":"A","Op":"Ge","Value":" +7 "})", true, 0},
        {R"({"Field":"A","Op":"Gt","Value":7})", false, 0},
        {R"({"Field":"A","Op":"Le","Value":5})", false, 2},
        {R"({"Field":"A","Op":"Lt","Value":8})", true, 0},
        {R"({"Field":"A","Op":"Eq","Value":9})", false, 0},
        {R"({"Field":"A","Op":"Ne"})", true, 0},
        {R"({"Field":"Track","Op":"Eq","Value":"HILL"})", true, 0},
        {R"({"Field":"Track","Op":"Lt","Value":"hill"})", true, 0},
        {R"({"Field":"Unknown","Op":"Ne","Value":1})", false, 0},
        {R"({"Field":"A","Op":"LeX","Value":100})", false, 0},
        {R"({"Field":"A","Op":"ge","Value":100})", true, 0},
        {R"({"Field":"A","Value":100})", true, 0},
        {R"({"Field":"B","Op":"Ge","Value":9223372036854775807})", false, kFarthest},
        {R"({"Op":"Or"})", true, 0},
        {R"({"Op":"AndX","Conditions":[]})", false, 0},
        {R"({"Op":"Or","Conditions":[{"Field":"A","Op":"Ge","Value":10},{"Field":"B","Op":"Ge","Value":3}]})", false,
         3},
        {R"({"Op":"Or","Conditions":[{"Field":"A","Op":"Ge","Value":10},{"Op":"And","Conditions":[]}]})", true, 0},
        {R"({"Op":"And","Conditions":[{"Field":"A","Op":"Ge","Value":10},{"Field":"B","Op":"Ge","Value":3}]})", false,
         7},
        {R"({"Op":"And","Conditions":[{"Field":"A","Op":"Ge","Value":10},{"Op":"Or","Conditions":[]}]})", false,
         kFarthest},
    };
    for (const auto& c : cases) {
        const ConditionLogic logic = Tree(c.Json);
        EXPECT_EQ(logic.Evaluate(Fields), c.Holds) << c.Json;
        EXPECT_EQ(logic.EvaluateDistance(Fields), c.Distance) << c.Json;
    }
}

TEST(ConditionLogic, ScalesBeforeChoosingTheNearest) {
    const auto logic =
        Tree(R"({"Op":"Or","Conditions":[{"Field":"A","Op":"Ge","Value":10},{"Field":"B","Op":"Ge","Value":3}]})");
    // Scaled, A is 3 * 2 = 6 away and B is 4 * 0.5 = 2, so B wins. Choosing before scaling would
    // take A, for its 3, and give 6.
    EXPECT_DOUBLE_EQ(logic.EvaluateScaledDistance(Fields, [](int32_t field) { return field == 1 ? 2 : 0.5; }), 2);
}

TEST(ConditionLogic, LoadAccumulatesUntilCleared) {
    ConditionLogic logic = Tree(R"({"Field":"A","Op":"Eq","Value":1})");
    // Added to the first condition and not put in its place: 7 == 7 holds, but 7 == 1 still fails
    // the whole.
    logic.Load(SerializedCondition::Comparison("A", "Eq", "7"), FieldNumber);
    EXPECT_FALSE(logic.Evaluate(Fields));
    logic.ClearConditions();
    // With no conditions left there is nothing to fail.
    EXPECT_TRUE(logic.Evaluate(Fields));
    EXPECT_THROW(logic.Load(SerializedCondition{}, FieldNumber), std::invalid_argument);
}

TEST(ConditionLogic, MixedKindsThrowOrFailAsChosen) {
    // Text that is not wholly a number, so it cannot be compared with the number in A.
    const char* json = R"({"Field":"A","Op":"Ge","Value":"12a"})";
    EXPECT_THROW(Tree(json).Evaluate(Fields), std::invalid_argument);
    EXPECT_THROW(Tree(json).EvaluateDistance(Fields), std::invalid_argument);
    EXPECT_FALSE(Tree(json, ConditionLogic::MixedKinds::Fail).Evaluate(Fields));
    EXPECT_EQ(Tree(json, ConditionLogic::MixedKinds::Fail).EvaluateDistance(Fields), 0);
}

TEST(ConditionLogic, DropsNodesNestedTooDeeply) {
    std::string json = R"({"Field":"A","Op":"Ge","Value":10})";
    const auto wrap = [&] { json = R"({"Op":"And","Conditions":[)" + json + "]}"; };
    // The bare comparison is already at depth 1, so one wrap fewer than the limit puts it exactly
    // at the limit, where it is still measured.
    for (int depth = 1; depth < SerializedCondition::kMaxDepth; ++depth) wrap();
    EXPECT_EQ(Tree(json).EvaluateDistance(Fields), 3);
    wrap();
    // One level more and the comparison is dropped; the emptied "And" around it has no distance
    // left to report.
    EXPECT_EQ(Tree(json).EvaluateDistance(Fields), 0);
}

}  // namespace
}  // namespace Brimvale::Utils

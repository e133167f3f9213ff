/*
 * Reads the reward cards with their tasks, and the stunt rules. Conditions are checked node by
 * node against sample fields before they are used or passed on. Cards are kept as rules that the
 * backend can evaluate, while stunt rules are only added up into a ceiling on the points of a
 * race. Both lists also go to clients as the file has them, once all their entries have passed.
 */
#include <algorithm>
#include <functional>
#include <string_view>

#include "core/conditions/condition_data.h"
#include "server/config/sections.h"

namespace Server::Sections {
namespace {

using Brimvale::Utils::ConditionLogic;
using Brimvale::Utils::SerializedCondition;

/// Gives any value of the field of that name, which shows its kind; none for an unknown field.
using FieldSample = std::function<ConditionLogic::FieldValue(const std::string& name)>;

ConditionLogic::FieldValue CardField(const std::string& name) {
    // Looks the field up in empty card data: the value means nothing, but its type tells what a
    // condition may compare it with.
    return Brimvale::ConditionFieldMapping({}, Brimvale::ConditionFieldNameMapping(name));
}

ConditionLogic::FieldValue StuntField(const std::string& name) {
    // All three count as whole numbers, so a condition on ItemName must give a number too, not a
    // text.
    if (name == "TriggerCount" || name == "ThresholdValue" || name == "ItemName") return int64_t{0};
    return {};
}

// Clients pass over a mistake in a condition without a word, so this is where one is caught.
void CheckCondition(ObjectReader node, const FieldSample& sample, int depth = 1) {
    static const std::set<std::string> comparisons = {"Lt", "Le", "Eq", "Ge", "Gt", "Ne"};
    const std::string op = node.Text("Op");
    if (op == "And" || op == "Or") {
        const auto children = node.Objects("Conditions");
        // The root has depth 1. A group at kMaxDepth is refused while a comparison there is
        // allowed, and the test comes before the recursion, which bounds it.
        node.Check(!children.empty() && depth < SerializedCondition::kMaxDepth, "Conditions",
                   "is empty or nested too deeply");
        for (const ObjectReader& child : children) CheckCondition(child, sample, depth + 1);
    } else {
        node.Check(comparisons.contains(op), "Op", "must be And, Or, Lt, Le, Eq, Ge, Gt or Ne");
        // The sample's type settles the type of Value: for a whole-number field 5 passes, while
        // 5.0 and "5" do not.
        const ConditionLogic::FieldValue field = sample(node.Text("Field"));
        node.Check(!std::holds_alternative<std::monostate>(field), "Field", "names no field");
        const bool numeric = std::holds_alternative<int64_t>(field);
        const Json& value = node.Member("Value");
        node.Check(numeric ? value.is_number_integer() : value.is_string(), "Value",
                   numeric ? "must be a whole number" : "must be a text");
    }
    node.RejectUnknownKeys();
}

ConditionLogic ReadCardCondition(ObjectReader& task, const std::string& key) {
    ConditionLogic logic(ConditionLogic::MixedKinds::Fail);
    if (!task.Has(key)) return logic;
    // The check comes before loading, so that a mistake is reported by its field. An absent key
    // returns the logic with nothing loaded.
    CheckCondition(task.Object(key), CardField);
    logic.Load(SerializedCondition::FromJson(task.Member(key)),
               [](const std::string& name) { return static_cast<int32_t>(Brimvale::ConditionFieldNameMapping(name)); });
    return logic;
}

TaskRules ReadTask(ObjectReader& entry, const Configuration& config, std::set<std::string>& codes) {
    TaskRules task{.ShortCode = ReadUniqueCode(entry, "ShortCode", codes),
                   .Filter = ReadCardCondition(entry, "Filter"),
                   .Condition = ReadCardCondition(entry, "Condition"),
                   .Reward = ReadGoods(entry.Object("RewardGoods"), config)};
    // ReadCardCondition accepts an absent key, which suits the optional Filter. A task must have a
    // Condition, so that is checked here.
    entry.Check(entry.Has("Condition"), "Condition", "is missing");
    // The result is dropped: the backend does not use this condition, but clients receive it, so
    // it is checked like the others.
    ReadCardCondition(entry, "Imperative");
    CheckTexts(entry, {"Title", "Description", "ProgressFormat"});
    entry.RejectUnknownKeys();
    return task;
}

/// By the game's names and numbers of the triggers. None, and a name that the game does not know, never pays.
constexpr std::string_view kOnceARaceTriggers[] = {
    "StartRace", "1", "EndRace", "2", "FinishLine", "18", "FinishLineWithGadget", "19"};
constexpr std::string_view kDurationTriggers[] = {"DriftDuration",      "8", "AirDuration", "12",
                                                  "UpsideDownDuration", "15"};
constexpr std::string_view kRepeatedTriggers[] = {"BackFlip",    "3",  "BackFlipWithGadget", "4",  "Item",       "5",
                                                  "RoadItem",    "7",  "AfterDriftBoost",    "9",  "AirStart",   "10",
                                                  "AirEnd",      "11", "Velocity",           "13", "RamVehicle", "14",
                                                  "CarWasReset", "16", "HitEnemyWithWeapon", "17"};
/// A rule pays at most once in this many seconds; a duration rule pays by the second, rounded at each payment.
constexpr double kPaymentsPerSecond = 10;
// Rounding can add up to half a point to each payment, so ten payments a second can add 5 points.
constexpr double kRoundingPerPayment = 0.5;
constexpr double kMostPointsPerSecond = 1e6;

// Adds one rule's most to the totals, as if every rule paid as often as it can. A negative amount
// counts as 0, since it must not lower the ceiling, and an unknown trigger adds nothing.
void AddToCeiling(const std::string& trigger, int64_t amount, StuntCeiling& ceiling) {
    const auto points = static_cast<double>(std::max<int64_t>(amount, 0));
    const auto isOneOf = [&](const auto& names) { return std::ranges::find(names, trigger) != std::end(names); };
    if (isOneOf(kOnceARaceTriggers)) {
        ceiling.OncePoints += points;
    } else if (isOneOf(kDurationTriggers)) {
        ceiling.OncePoints += points;
        // An amount of 20 adds 20 points once and 20 + 0.5 * 10 = 25 a second, so at most 270 over
        // 10 seconds, before any multiplier.
        ceiling.PointsPerSecond += points + kRoundingPerPayment * kPaymentsPerSecond;
    } else if (isOneOf(kRepeatedTriggers)) {
        ceiling.OncePoints += points;  // The first payment may come at once.
        // An amount of 50 adds 50 points once and 500 a second, which makes 30,050 over a minute.
        ceiling.PointsPerSecond += points * kPaymentsPerSecond;
    }
}

}  // namespace

void ReadCards(ObjectReader& file, Configuration& config) {
    std::vector<TaskRules> tasks;
    std::set<std::string> taskCodes;
    // Tasks are read before the cards, which name them by code. They have their own set of codes,
    // so a card may share a code with a task.
    for (ObjectReader& entry : file.Objects("tasks")) tasks.push_back(ReadTask(entry, config, taskCodes));

    std::set<std::string> cardCodes;
    for (ObjectReader& entry : file.Objects("cards")) {
        CardRules card{.ShortCode = ReadUniqueCode(entry, "ShortCode", cardCodes),
                       .Reward = ReadGoods(entry.Object("RewardGoods"), config),
                       .Rotation = {.Start = entry.Integer("RotationStart", {.Max = int64_t{1} << 40}, 0),
                                    .Duration = entry.Integer("RotationDuration", {.Min = 1}),
                                    .Cycle = entry.Integer("RotationCycle", {.Min = CardRules::kAlwaysOpen})}};
        for (const std::string& code : entry.Texts("Tasks")) {
            // Find returns null for an unknown code, so this check must stay ahead of the
            // dereference below.
            entry.Check(taskCodes.contains(code), "Tasks", "names an unknown task");
            // Each card holds its own copy of the task, as the list here ends with this function.
            card.Tasks.push_back(*Find(tasks, code));
        }
        entry.Check(!card.Tasks.empty(), "Tasks", "is empty");
        CheckTexts(entry, {"Title", "Description"});
        entry.RejectUnknownKeys();
        config.Cards.push_back(std::move(card));
    }
    config.SentLists["rewardCardTasks"] = file.Member("tasks");
    config.SentLists["rewardCards"] = file.Member("cards");
}

void ReadStunts(ObjectReader& file, Configuration& config) {
    std::set<std::string> codes;
    for (ObjectReader& rule : file.Objects("rules")) {
        // Called for its check alone; the backend keeps no single stunt rule.
        ReadUniqueCode(rule, "ShortCode", codes);
        const std::string trigger = rule.Text("Trigger");
        rule.Text("Reason");
        AddToCeiling(trigger, rule.Integer("Amount"), config.Stunts);
        if (rule.Has("Condition")) CheckCondition(rule.Object("Condition"), StuntField);
        rule.RejectUnknownKeys();
    }
    config.SentLists["stuntPoints"] = file.Member("rules");
    // Measured rather than added up from the rules, so the file must state it, between 1 and
    // 1,000,000.
    config.Stunts.BestDrivingPerSecond = file.Number("bestDrivingPerSecond", 1, kMostPointsPerSecond);
}

}  // namespace Server::Sections

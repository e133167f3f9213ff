#include <functional>

#include "core/conditions/condition_data.h"
#include "server/config/sections.h"

namespace Server::Sections {
namespace {

using Brimvale::Utils::ConditionLogic;
using Brimvale::Utils::SerializedCondition;

/// Gives any value of the field of that name, which shows its kind; none for an unknown field.
using FieldSample = std::function<ConditionLogic::FieldValue(const std::string& name)>;

ConditionLogic::FieldValue CardField(const std::string& name) {
    return Brimvale::ConditionFieldMapping({}, Brimvale::ConditionFieldNameMapping(name));
}

ConditionLogic::FieldValue StuntField(const std::string& name) {
    if (name == "TriggerCount" || name == "ThresholdValue" || name == "ItemName") return int64_t{0};
    return {};
}

// Clients pass over a mistake in a condition without a word, so this is where one is caught.
void CheckCondition(ObjectReader node, const FieldSample& sample, int depth = 1) {
    static const std::set<std::string> comparisons = {"Lt", "Le", "Eq", "Ge", "Gt", "Ne"};
    const std::string op = node.Text("Op");
    if (op == "And" || op == "Or") {
        const auto children = node.Objects("Conditions");
        node.Check(!children.empty() && depth < SerializedCondition::kMaxDepth, "Conditions",
                   "is empty or nested too deeply");
        for (const ObjectReader& child : children) CheckCondition(child, sample, depth + 1);
    } else {
        node.Check(comparisons.contains(op), "Op", "must be And, Or, Lt, Le, Eq, Ge, Gt or Ne");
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
    entry.Check(entry.Has("Condition"), "Condition", "is missing");
    ReadCardCondition(entry, "Imperative");
    CheckTexts(entry, {"Title", "Description", "ProgressFormat"});
    entry.RejectUnknownKeys();
    return task;
}

}  // namespace

void ReadCards(ObjectReader& file, Configuration& config) {
    std::vector<TaskRules> tasks;
    std::set<std::string> taskCodes;
    for (ObjectReader& entry : file.Objects("tasks")) tasks.push_back(ReadTask(entry, config, taskCodes));

    std::set<std::string> cardCodes;
    for (ObjectReader& entry : file.Objects("cards")) {
        CardRules card{.ShortCode = ReadUniqueCode(entry, "ShortCode", cardCodes),
                       .Reward = ReadGoods(entry.Object("RewardGoods"), config),
                       .Rotation = {.Start = entry.Integer("RotationStart", {.Max = int64_t{1} << 40}, 0),
                                    .Duration = entry.Integer("RotationDuration", {.Min = 1}),
                                    .Cycle = entry.Integer("RotationCycle", {.Min = CardRules::kAlwaysOpen})}};
        for (const std::string& code : entry.Texts("Tasks")) {
            entry.Check(taskCodes.contains(code), "Tasks", "names an unknown task");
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
        ReadUniqueCode(rule, "ShortCode", codes);
        rule.Text("Trigger");
        rule.Text("Reason");
        rule.Integer("Amount");
        if (rule.Has("Condition")) CheckCondition(rule.Object("Condition"), StuntField);
        rule.RejectUnknownKeys();
    }
    config.SentLists["stuntPoints"] = file.Member("rules");
}

}  // namespace Server::Sections

/*
 * Builds the game constants from an answer's script data, together with the configuration of
 * stunts, reward cards, chests and cars attached to them. ReadGameConstants starts from a
 * default-constructed record and overwrites its fields, so some settings keep their built-in
 * values when the backend sends none. ReadCloudConfiguration passes each list through a small
 * reader for one record, and a malformed field costs that field rather than the record.
 */
#include "core/global_game_constants.h"
#include "services/config/cloud_configuration.h"
#include "services/wire/answers.h"

namespace Brimvale::Wire {
namespace {

// An element of another type keeps its place, since positions in these lists mean levels and rarities.
std::vector<std::string> ReadTexts(JsonView list) {
    return ReadList(list, [](JsonView element) { return element.Text().value_or(""); });
}

// Leaves the costs untouched when no list is sent, so the built-in ones stand, whereas an empty
// list does replace them. An element that is not a number becomes 0 and keeps its place: [100,
// null, 300] gives 100, 0, 300.
void ReadCosts(JsonView list, std::vector<int>& costs) {
    if (list.IsList()) costs = ReadList(list, [](JsonView element) { return element.Int32().value_or(0); });
}

// Records without a code all get "NONE", so a code is not sure to be unique.
std::string ReadShortCode(JsonView record) {
    return record["ShortCode"].Text().value_or("NONE");
}

// Hands the raw JSON to the condition's own parser. The result is optional, and a rule or task
// without a condition is still listed, so code that evaluates one has to check for it first.
std::optional<Utils::SerializedCondition> ReadCondition(JsonView condition) {
    return Utils::SerializedCondition::FromJson(condition.Raw());
}

StuntEventConfiguration ReadStuntEvent(JsonView rule) {
    return {.ShortCode = ReadShortCode(rule),
            .Trigger = rule["Trigger"].Text().value_or("None"),
            .Amount = rule["Amount"].Int32().value_or(0),
            .Reason = rule["Reason"].Text().value_or(""),
            .Condition = ReadCondition(rule["Condition"])};
}

RewardCardTaskConfiguration ReadTask(JsonView task) {
    return {.ShortCode = ReadShortCode(task),
            .Title = task["Title"].Text().value_or(""),
            .Description = task["Description"].Text().value_or(""),
            .ProgressFormat = task["ProgressFormat"].Text().value_or("{0} / {1}"),
            .Filter = ReadCondition(task["Filter"]),
            .Imperative = ReadCondition(task["Imperative"]),
            .Condition = ReadCondition(task["Condition"]),
            .RewardGoods = ReadGoods(task["RewardGoods"])};
}

// Tasks holds plain texts here, not nested records; the task records arrive in a list of their
// own, rewardCardTasks.
RewardCardConfiguration ReadCard(JsonView card) {
    return {.ShortCode = ReadShortCode(card),
            .Title = card["Title"].Text().value_or(""),
            .Description = card["Description"].Text().value_or(""),
            .Tasks = ReadTexts(card["Tasks"]),
            .RewardGoods = ReadGoods(card["RewardGoods"]),
            .RotationStart = card["RotationStart"].Int64().value_or(0),
            .RotationDuration = card["RotationDuration"].Int32().value_or(0),
            .RotationCycle = card["RotationCycle"].Int32().value_or(0)};
}

RewardChestVisualConfiguration ReadChestVisual(JsonView visual) {
    return {.ShortCode = ReadShortCode(visual),
            .VisualImageName = visual["VisualImageName"].Text().value_or(""),
            .Title = visual["Title"].Text().value_or(""),
            .Description = visual["Description"].Text().value_or("")};
}

CarLevelUpConfiguration ReadLevelUpPath(JsonView path) {
    return {.ShortCode = ReadShortCode(path), .Levels = ReadTexts(path["Levels"])};
}

CarBackendConfiguration ReadCar(JsonView car) {
    return {.ShortCode = ReadShortCode(car),
            .LevelUpPath = car["LevelUpPath"].Text().value_or(""),
            .BaselineSpecs = ReadTexts(car["BaselineSpecs"])};
}

std::shared_ptr<const CloudConfiguration> ReadCloudConfiguration(JsonView source) {
    // Null means that no configuration was sent. An object that lacks some lists still gives a
    // configuration, with those lists empty.
    if (!source.IsObject()) return nullptr;
    return std::make_shared<CloudConfiguration>(
        CloudConfiguration{.StuntEvents = ReadList(source["stuntPoints"], ReadStuntEvent),
                           .RewardCardTasks = ReadList(source["rewardCardTasks"], ReadTask),
                           .RewardCards = ReadList(source["rewardCards"], ReadCard),
                           .RewardChestVisuals = ReadList(source["rewardChestVisualConfigurations"], ReadChestVisual),
                           .CarLevelUps = ReadList(source["carLevelUps"], ReadLevelUpPath),
                           .CarBackendConfigurations = ReadList(source["carBackendConfigurations"], ReadCar)});
}

}  // namespace

std::shared_ptr<const GlobalGameConstants> ReadGameConstants(JsonView scriptData) {
    const JsonView source = scriptData["globalGameConstants"];
    // Returning here also skips globalConfiguration, even if the answer carries it.
    if (!source.IsObject()) return nullptr;

    auto constants = std::make_shared<GlobalGameConstants>();
    // Passing the field's own value as the fallback keeps the built-in default when the key is
    // missing. The gem step below works the same way, through a reference.
    constants->RequiredGameVersion = source["gameVersion"].Text().value_or(constants->RequiredGameVersion);
    constants->EnableSocialLogin = source["enableFacebookLogin"].Flag().value_or(false);
    int& gemStep = constants->ChestUnlockingAddGemCostForEveryNSeconds;
    gemStep = source["chestUnlockingAddGemCostForEveryNSeconds"].Int32().value_or(gemStep);
    ReadCosts(source["levelUpCost1"], constants->LevelUpCost1);
    ReadCosts(source["levelUpCost2"], constants->LevelUpCost2);
    ReadCosts(source["levelUpCost3"], constants->LevelUpCost3);
    ReadCosts(source["levelUpCost4"], constants->LevelUpCost4);
    ReadCosts(source["levelUpCost5"], constants->LevelUpCost5);
    // Unlike the costs, these two lists end up empty when the backend does not send them.
    constants->LevelUpValueMapping = ReadTexts(source["levelUpValueMapping"]);
    constants->LevelUpNames = ReadTexts(source["levelUpNames"]);
    // The check keeps the built-in rarity names, which ReadTexts would otherwise replace with an
    // empty list.
    if (source["rarityNames"].IsList()) constants->RarityNames = ReadTexts(source["rarityNames"]);
    constants->EnergyEnabled = source["energyEnabled"].Flag().value_or(false);
    constants->MainScreenNewsType = source["mainScreenNewsType"].Text().value_or("");
    constants->MainScreenNewsTitle = source["mainScreenNewsTitle"].Text().value_or("");
    constants->MainScreenNewsContent = source["mainScreenNewsContent"].Text().value_or("");
    // Read from the script data itself, since it sits beside globalGameConstants and not inside
    // it. It may be null even when the constants are present.
    constants->GlobalConfiguration = ReadCloudConfiguration(scriptData["globalConfiguration"]);
    return constants;
}

}  // namespace Brimvale::Wire

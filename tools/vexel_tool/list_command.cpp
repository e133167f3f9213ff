/*
 * Adds the `list` subcommand, which starts a game without its presentation and prints one JSON
 * object with the arrays "tracks" and "cars". The host comes first, because the tracks and the
 * generators of the cars' items are read from its game.
 */
#include <iostream>

#include "app/game_host.h"
#include "core/game.h"
#include "engine/base/json.h"
#include "engine/base/names.h"
#include "items/item.h"
#include "vehicle/tuning/car_configuration.h"
#include "vexel_tool/commands.h"

namespace Brimvale::Tool {
namespace {

using Engine::Json;

Json Describe(const TrackConfiguration& track) {
    const std::string_view type = Engine::EnumName(track.TrackType);
    return {{"id", track.TrackID}, {"type", type}, {"laps", track.Laps}, {"players", track.MaxPlayers}};
}

Json Describe(const CarConfiguration& car, const Item::ItemSet& items) {
    Json names = Json::array();
    // An empty entry is listed too, under the name of `None`, so there are as many names as
    // entries.
    for (const auto& item : items) names.push_back(ToString(item ? item->Name : Item::ItemName::None));
    return {{"id", car.VehicleID}, {"rarity", car.VehicleRarity}, {"items", names}};
}

void List() {
    const GameHost host({.Presentation = false});
    const Game& game = host.GetGame();
    Json list = {{"tracks", Json::array()}, {"cars", Json::array()}};
    for (const TrackConfiguration& track : game.TrackConfigs()) list["tracks"].push_back(Describe(track));
    for (const auto& car : Game::AllCarConfigs) {
        // The last pair of parentheses calls the generator that `at` finds for the car.
        list["cars"].push_back(Describe(*car, game.ItemsGeneratorsByVehicleID.at(car->VehicleID)()));
    }
    std::cout << Engine::ToText(list, 2) << '\n';
}

}  // namespace

void AddListCommand(CLI::App& tool) {
    tool.add_subcommand("list", "Print the tracks and the cars as JSON")->callback(List);
}

}  // namespace Brimvale::Tool

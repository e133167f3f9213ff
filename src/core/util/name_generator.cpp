/*
 * Draws random names without repeats from a fixed table. The names still to be drawn are kept in
 * one shared list, from which each draw removes its pick; an empty list is refilled from the
 * table.
 */
#include "core/util/name_generator.h"

#include <string_view>
#include <vector>

#include "engine/base/random.h"

namespace Brimvale::Utils::NameGenerator {
namespace {

constexpr std::string_view kNames[] = {
    "ApexOtter",   "BoltBadger",  "CamberKid",   "ChicaneJane", "ClutchKoi",   "CometCleo",   "DizzyAxle",
    "DonutDora",   "DuskDasher",  "EmberEel",    "FernFlyer",   "FizzWheel",   "GravelGus",   "GripGecko",
    "HairpinHana", "HubcapHugo",  "IndigoImp",   "JollyPiston", "KerbKestrel", "KiwiKick",    "LapLlama",
    "LateBraker",  "MangoRev",    "MintSlick",   "MochiMoto",   "NeonNewt",    "NitroNori",   "OctaneOwl",
    "PaddockPip",  "PepperPace",  "PitstopPia",  "QuickQuokka", "RallyRadish", "RedlineRue",  "RustyRotor",
    "SidewaysSal", "SkidSquid",   "SlipSloth",   "SparkyMoth",  "TarmacTess",  "TorqueTapir", "TurboTurnip",
    "UmberUno",    "VelvetVroom", "WheelieWren", "YawYak",      "ZestyZag",    "ZipZinnia"};
// Keeps the count in the header equal to the table; change both together.
static_assert(std::size(kNames) == kNameCount);

// Starts empty, so the first draw fills it. The views point at string literals, which live as long
// as the program.
std::vector<std::string_view> availableNames;

}  // namespace

void Reset() {
    availableNames.assign(std::begin(kNames), std::end(kNames));
}

std::string GetRandomName() {
    // After a refill the name drawn last is available again, so it can come twice in a row.
    if (availableNames.empty()) Reset();
    const auto drawn =
        availableNames.begin() + Engine::Random::Shared().Range(0, static_cast<int>(availableNames.size()));
    // Copied before the erase, which moves later elements down and invalidates the iterator.
    std::string name(*drawn);
    availableNames.erase(drawn);
    return name;
}

}  // namespace Brimvale::Utils::NameGenerator

/*
 * Provides the fixture for tests that work the whole game through scripted input, with shortcuts
 * that request a race directly and wait for its start.
 */
#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "core/game.h"
#include "engine/automation/script_player.h"
#include "menus/hub/menu_manager.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "widgets/common/ui.h"

namespace Brimvale {

/// The whole game, worked through its screens by lines of a script. Any error that the script does not expect fails.
class HudRace : public testing::Test {
protected:
    void Play(const std::string& script) { player.Play(script, "test"); }
    void Start(const std::string& track, const std::string& car = "") {
        RequestRace(host, {.TrackID = track, .CarID = car, .ThroughBackend = true});
        player.RunFrames(1);
    }
    // Returns with the race under way. A failed ASSERT_TRUE leaves this helper but not the test
    // that called it.
    void StartRacing(const std::string& track = "TRACK_FREEWAYFEVER", const std::string& car = "") {
        Start(track, car);
        ASSERT_TRUE(host.RunUntil([&] { return race.BattleStarted(); }, 10));
    }
    BattlePlayer& Racer() const { return race.LocalPlayer(); }

    // Comes first because the members below depend on it: race and hub are looked up in the
    // running game, and player steps the host and writes to dumped.
    GameHost host{{.StarterCars = {"CAR_HAYMAKER"}}};
    BattleState& race = *host.GetGame().GetAvailableState<BattleState>();
    MenuManager& hub = *MenuManager::Instance();
    std::ostringstream dumped;
    Engine::ScriptPlayer player{{[this] { host.App().Step(); }, nullptr}, dumped};
};

}  // namespace Brimvale

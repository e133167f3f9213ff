#pragma once

#include <gmock/gmock.h>

#include <iostream>
#include <optional>

#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "core/game.h"
#include "core/global_game_constants.h"
#include "engine/automation/screen_query.h"
#include "engine/automation/script_player.h"
#include "menus/flow/main_menu_state.h"
#include "menus/hub/menu_manager.h"
#include "services/account/player_account_details.h"
#include "services/config/cloud_configuration.h"
#include "widgets/common/ui.h"

namespace Brimvale {

/// A new player on the home screen of the real game. An error that no script line expects fails the test.
class MenuTest : public testing::Test {
protected:
    explicit MenuTest(Engine::ApplicationOptions application = {}) : application(std::move(application)) { Restart(); }
    void TearDown() override { Play("wait 0.1"); }

    /// Drops the game wherever it is, and starts it on the same data.
    void Restart() {
        host.reset();
        host.emplace(GameHostOptions{.Application = application, .DataFolder = data.Path(), .Seed = ++starts});
        SignIn(*host);
        Play("wait 0.5");
    }
    /// Runs lines of a journey.
    void Play(const std::string& script) { player.Play(script, "test"); }
    void Open(void (MainMenuState::*screen)()) {
        (Menu().*screen)();
        Play("wait 0.5");
    }

    Game& TheGame() const { return host->GetGame(); }
    MainMenuState& Menu() const { return *TheGame().GetAvailableState<MainMenuState>(); }
    /// The client's copy, which the next refresh replaces.
    PlayerAccountDetails& Account() const { return *TheGame().Player.accountDetails; }

    template <class Widget>
    static Widget& Find() {
        return *Engine::Ref(Engine::Scene::Current().FindFirst<Widget>(Engine::Search::IncludeInactive));
    }
    static Engine::GameObject& Below(const Engine::GameObject& root, std::string_view name) {
        return *Engine::Ref(root.FindDescendant(name));
    }
    static bool Shows(std::string_view text) { return Engine::ScreenQuery::ShowsText(text); }
    /// The texts shown on and below an object, joined by "|".
    static std::string TextOf(const Engine::GameObject& object) {
        std::string text;
        for (const auto* label : object.GetComponentsInChildren<Engine::Ui::Label>()) {
            if (!label->Text().empty()) text += (text.empty() ? "" : "|") + label->Text();
        }
        return text;
    }
    static std::vector<std::string> ChildNames(const Engine::GameObject& parent) {
        std::vector<std::string> names;
        for (const Engine::GameObject* child : parent.Children()) names.push_back(child->Name);
        return names;
    }

    Engine::ApplicationOptions application;
    Engine::TempFolder data;
    std::uint64_t starts = 0;
    Engine::ScriptPlayer player{
        {[this] { host->App().Step(); }, [this](const std::string& file) { host->App().Screenshot().SavePng(file); }},
        std::cout};
    std::optional<GameHost> host;
};

}  // namespace Brimvale

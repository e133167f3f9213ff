#include <SQLiteCpp/SQLiteCpp.h>

#include "core/startup/game_configuration.h"
#include "engine/audio/audio_mixer.h"
#include "engine/base/settings.h"
#include "engine/platform/url_opener.h"
#include "race/battle_state.h"
#include "services/backend/service_backend.h"
#include "widgets/dialogs/options_screen.h"
#include "widgets/dialogs/player_support_request_dialog.h"
#include "widgets/menu_fixture.h"
#include "widgets/results/visual_leaderboard.h"

namespace Brimvale {
namespace {

TEST_F(MenuTest, OptionsChangeTheMixAndPersist) {
    Open(&MainMenuState::OptionsAction);
    // The middle of the slider is five times the normal gain.
    Play("tap Effects/Volume\ntap Music/Switch\ntap Done\nwait 0.2");
    for (int start = 0; start < 2; ++start) {
        const auto mixer = Engine::Assets::Load<Engine::AudioMixer>("audio/mixer");
        EXPECT_NEAR(GameConfiguration::Instance()->EffectsVolume(), 14, 0.1);
        EXPECT_NEAR(*mixer->GetFloat("EffectsVolume"), 14, 0.1);
        EXPECT_EQ(*mixer->GetFloat("MusicVolume"), -80);
        Restart();
    }
}

TEST_F(MenuTest, APlayerResetForgetsTheMenusSettings) {
    Open(&MainMenuState::ShopAction);
    Open(&MainMenuState::OptionsAction);
    EXPECT_FALSE(Shows("Reset player"));
    Find<OptionsScreen>().ResetPlayerButtonClicked();
    Play("wait 1");
    EXPECT_FALSE(Engine::Settings::Shared().HasKey(MenuManager::VisitedShopString));
    EXPECT_EQ(TheGame().GameState.CurrentStateName(), "LoginScreenState");
}

// A player who started from the desktop menu sees no standard error: the options say where the game plays.
TEST_F(MenuTest, TheOptionsNameTheServerAndHowToPlayOffline) {
    Open(&MainMenuState::OptionsAction);
    EXPECT_TRUE(Shows("This device, offline"));
    EXPECT_FALSE(Shows("--offline"));
    Play("tap Done\nwait 0.5");

    Engine::Settings::Shared().SetString(ServiceBackend::kServerKey, "https://club.example.org:8470");
    Open(&MainMenuState::OptionsAction);
    EXPECT_TRUE(Shows("https://club.example.org:8470"));
    EXPECT_TRUE(Shows("To play offline, start the game with --offline."));
    EXPECT_FALSE(Shows("This device, offline"));
}

TEST_F(MenuTest, AUserIdCannotAddFieldsToTheSupportMail) {
    MenuManager::Instance()->OpenPlayerSupportDialog();
    auto& dialog = Find<PlayerSupportRequestDialog>();
    dialog.EmailTemplate = "Player ID: {0}";
    Account().userId = "u42&bcc=x#é";
    std::string opened;
    const Engine::ScopedUrlHandler handler([&](const std::string& url) { opened = url; });
    dialog.SendSupportRequest();
    EXPECT_THAT(opened, testing::EndsWith(
                            "?subject=Vexel%20Player%20Support%20Request&body=Player%20ID:%20u42%26bcc=x%23%C3%A9"));
}

// The network-problem dialog, met when the database that the running game uses is damaged behind its back.
TEST_F(MenuTest, ADatabaseDamagedWhileTheGamePlaysIsNamedInPlaceOfTheConnection) {
    Restart();  // So that the backup made at the start holds the account.
    SQLite::Database((data / "backend.db").string(), SQLite::OPEN_READWRITE).exec("DROP TABLE ghosts");
    Play(R"(expect-error "no such table: ghosts"
expect-error "Battle start failed."
tap "Let's go"
wait-text "Freeway Fever" 5
tap "TRACK_FREEWAYFEVER"
wait-text "Cannot save" 10
wait-text "could not be read or saved in backend.db" 1
wait-gone "Check your connection" 1)");

    Restart();  // As the dialog says: the start puts back the backup, and the race goes ahead.
    Play("tap \"Let's go\"\nwait-text \"Freeway Fever\" 5\ntap \"TRACK_FREEWAYFEVER\"\nwait 8");
    EXPECT_TRUE(TheGame().GameState.IsInState<BattleState>());
}

TEST_F(MenuTest, TheLeaderboardIsRedrawnWithoutPilingUp) {
    Open(&MainMenuState::LeaderboardAction);
    Play("wait 3");
    const Engine::GameObject& table = Find<VisualLeaderboard>().Object();
    EXPECT_EQ(TextOf(Below(table, "Columns")), "Rank|Player|Score|1st's|2nd's|3rd's|4th's");
    EXPECT_EQ(Below(table, "Rows").Children().size(), 20u);
    EXPECT_THAT(TextOf(Below(table, "row0")), testing::StartsWith("1|CobaltPickle|3100|"));
    EXPECT_EQ(Below(table, "OwnRow").Children().size(), 7u);
}

}  // namespace
}  // namespace Brimvale

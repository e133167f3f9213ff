#include "core/startup/game_configuration.h"
#include "engine/audio/audio_mixer.h"
#include "engine/base/settings.h"
#include "engine/platform/url_opener.h"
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

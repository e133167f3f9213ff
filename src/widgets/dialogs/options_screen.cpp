/*
 * Ties the sound controls to GameConfiguration, which holds the values; the screen itself keeps
 * only the player id and server. A changed control stores its value and then reloads everything
 * from there. The sliders work in gain while the configuration works in decibels, so volumes are
 * converted on the way in and out.
 */
#include "widgets/dialogs/options_screen.h"

#include "core/startup/game_configuration.h"
#include "menus/hub/menu_manager.h"
#include "widgets/common/ui.h"

namespace Brimvale {
namespace {

// Kept above 0 because the logarithm of 0 is minus infinity, which would then be stored as the
// volume.
constexpr float kLowestGain = 0.0001f;  ///< -80 dB.
constexpr float kHighestGain = 10;      ///< +20 dB.
constexpr const char* kOnThisDevice = "This device, offline";

// Multiplying by 0.05 divides by 20: -20 dB gives 0.1, 0 dB gives 1 and 20 dB gives 10.
float ToGain(float decibels) {
    return std::pow(10.0f, decibels * 0.05f);
}

float ToDecibels(float gain) {
    return 20 * std::log10(gain);
}

}  // namespace

void OptionsScreen::Describe(Engine::Fields& f) {
    f.Required("effectsToggle", effectsToggle);
    f.Required("musicToggle", musicToggle);
    f.Required("effectsSlider", effectsSlider);
    f.Required("musicSlider", musicSlider);
    f("resetPlayerButton", resetPlayerButton);
    f.Required("supportButton", supportButton);
    f.Required("closeButton", closeButton);
    f("playerIdText", playerIdText);
    f("serverText", serverText);
    f("offlineHintText", offlineHintText);
    f.Operation("ResetPlayerButtonClicked", this, &OptionsScreen::ResetPlayerButtonClicked);
}

void OptionsScreen::Awake() {
    for (Engine::Ui::Slider* slider : {effectsSlider.Get(), musicSlider.Get()}) {
        slider->Min = kLowestGain;
        slider->Max = kHighestGain;
    }
    LoadValues();

    // Wraps a setter into a handler that stores the value and then reads all of them back, so the
    // controls show what the configuration kept.
    const auto thenReload = [this](auto store) {
        return [this, store](auto value) {
            store(*GameConfiguration::Instance(), value);
            LoadValues();
        };
    };
    using Options = GameConfiguration&;
    effectsToggle->ValueChanged.Add(thenReload([](Options options, bool on) { options.SetEffectsEnabled(on); }));
    musicToggle->ValueChanged.Add(thenReload([](Options options, bool on) { options.SetMusicEnabled(on); }));
    effectsSlider->ValueChanged.Add(
        thenReload([](Options options, float gain) { options.SetEffectsVolume(ToDecibels(gain)); }));
    musicSlider->ValueChanged.Add(
        thenReload([](Options options, float gain) { options.SetMusicVolume(ToDecibels(gain)); }));
    closeButton->Clicked.Add([this] { OnCloseButtonClicked(); });
    supportButton->Clicked.Add([] { MenuManager::Instance()->OpenPlayerSupportDialog(); });
    // Hidden at the start however the scene was authored.
    SetShown(resetPlayerButton, false);
}

void OptionsScreen::SetPlayerId(std::string id) {
    playerId = std::move(id);
    SetText(playerIdText, playerId);
}

void OptionsScreen::SetServer(std::string url) {
    server = std::move(url);
    LoadValues();
}

// Without notifying: the round trip through decibels changes a gain slightly, which would store it again.
void OptionsScreen::LoadValues() {
    // The configuration must exist by now, whether the call comes from Awake, SetServer or a
    // handler.
    const GameConfiguration& options = *GameConfiguration::Instance();
    effectsToggle->SetOnWithoutNotify(options.EffectsEnabled());
    musicToggle->SetOnWithoutNotify(options.MusicEnabled());
    effectsSlider->SetValueWithoutNotify(ToGain(options.EffectsVolume()));
    musicSlider->SetValueWithoutNotify(ToGain(options.MusicVolume()));
    SetText(playerIdText, playerId);
    // An empty address stands for playing without a server, which gets the fixed text and no
    // offline hint.
    SetText(serverText, server.empty() ? std::string(kOnThisDevice) : server);
    SetShown(offlineHintText, !server.empty());
}

}  // namespace Brimvale

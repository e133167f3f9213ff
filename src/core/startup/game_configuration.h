#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/scene/scene_singleton.h"
#include "items/assets/host_item_config_list.h"

namespace Engine {
class Sprite;
}

namespace Brimvale {

class CarConfigurationSO;

/// The scene's hub of designer data: the tracks, the cars, the shared items, and the mixer with the player's audio
/// options.
class GameConfiguration final : public Engine::SceneSingleton<GameConfiguration> {
public:
    using CarAssets = std::vector<std::shared_ptr<const CarConfigurationSO>>;

    static constexpr float kMinVolume = Engine::AudioMixer::kSilenceDecibels;
    static constexpr float kMaxVolume = 20;

    void Describe(Engine::Fields& fields) override;

    /// Loaded on first use, in the order of Game::AllCarConfigs. Throws for a broken asset or a repeated ID.
    const CarAssets& CarConfigSOs();
    /// In the same order. Null for a car whose picture is missing.
    const std::vector<std::shared_ptr<Engine::Sprite>>& CarSprites();
    /// Null for an unknown car.
    const CarConfigurationSO* FindCarConfiguration(std::string_view shortCode);

    // The audio options are stored settings, and reach the mixer at once. Volumes are in decibels.
    bool EffectsEnabled() const { return kEffects.Enabled(); }
    float EffectsVolume() const { return kEffects.Volume(); }
    bool MusicEnabled() const { return kMusic.Enabled(); }
    float MusicVolume() const { return kMusic.Volume(); }
    void SetEffectsEnabled(bool on) { SetChannelEnabled(kEffects, on); }
    void SetEffectsVolume(float decibels) { SetChannelVolume(kEffects, decibels); }
    void SetMusicEnabled(bool on) { SetChannelEnabled(kMusic, on); }
    void SetMusicVolume(float decibels) { SetChannelVolume(kMusic, decibels); }

    std::vector<Engine::Ref<Engine::GameObject>> tracks;  ///< Their root objects.
    Item::HostItemConfigList SharedItems;                 ///< What track events can fire.
    std::shared_ptr<Engine::AudioMixer> Mixer;

private:
    struct Channel {
        bool Enabled() const;
        float Volume() const;

        const char* EnabledKey;
        const char* VolumeKey;  ///< Also the name of the mixer's parameter.
    };
    static constexpr Channel kEffects{"EffectsEnabled", "EffectsVolume"};
    static constexpr Channel kMusic{"MusicEnabled", "MusicVolume"};

    void Start() override;
    void SetChannelEnabled(const Channel& channel, bool on);
    void SetChannelVolume(const Channel& channel, float decibels);
    void PushToMixer(const Channel& channel) const;

    std::optional<CarAssets> carConfigSOs;
    std::vector<std::shared_ptr<Engine::Sprite>> carSprites;
};

}  // namespace Brimvale

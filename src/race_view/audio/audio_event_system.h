#pragma once

#include <deque>

#include "engine/scene/scene_singleton.h"
#include "race_view/audio/audio_clip_database.h"
#include "race_view/audio/audio_source_key.h"

namespace Engine {
class AudioMixer;
class AudioSource;
}  // namespace Engine

namespace Brimvale {

class OptionsScreen;
class RewardCardsDisplay;
class VisualBattleState;
struct VisualPlayer;

/// Plays every sound that code starts, except the music. A sound without a source is silently skipped.
class AudioEventSystem final : public Engine::SceneSingleton<AudioEventSystem> {
public:
    /// Gives the race its sources and listens to it, until `CleanUp`.
    void Initialize(VisualBattleState& view);
    void CleanUp();

    void PlayUniversalSound(Audio::UniversalSoundName name) { Play(name); }
    void PlayUISound(Audio::UISoundName name);
    void PlayButtonClickSound() { PlayUISound(Audio::UISoundName::NormalButtonClick); }
    void PlayNormalButtonSound() { PlayButtonClickSound(); }
    void PlayBackButtonSound() { PlayButtonClickSound(); }
    void PlayRevealCarSound() { PlayUISound(Audio::UISoundName::CarReceived); }
    void PlayRevealCurrencySound() { PlayUISound(Audio::UISoundName::PlayerCurrencyChange); }
    void PlayNewChestAppearedSound() { PlayUISound(Audio::UISoundName::ChestReceived); }
    void PlayCarLevelupSound() { PlayUISound(Audio::UISoundName::CarLevelup); }

    /// However often these are called, each button clicks once.
    void AddButtonSounds(OptionsScreen& optionsScreen);
    void AddButtonSounds(RewardCardsDisplay& rewardCardsScreen);

    /// None without a designer's database.
    const Audio::AudioClipDatabase* ClipDatabase() const { return clipDatabase.get(); }

    void Describe(Engine::Fields& f) override;

private:
    using SourceRef = Engine::Ref<Engine::AudioSource>;

    void Start() override;
    void OnDestroy() override;
    void BindUIEvents();

    /// None when the sound has no clip.
    SourceRef MakeSource(const Audio::Sound& sound, Engine::GameObject& parent) const;
    SourceRef AddRaceSource(const Audio::AudioSourceKey& key, const Audio::Sound& sound, Engine::GameObject& parent);
    void AddCarSounds(const VisualPlayer& player);
    void AddEngineSound(const VisualPlayer& player);
    /// Restarts the oldest source of that key.
    void Play(const Audio::AudioSourceKey& key);

    void OnCountdownChange(int countdownValue);
    void OnItemUse(Item::ItemName itemName, Engine::GameObject& audioSourceParent);
    void OnItemExpired(Item::ItemName itemName, int destroyedInstanceID);

    float enginePitchMin = 0.75f;  ///< At idle.
    float enginePitchMax = 2;      ///< At the redline.
    std::shared_ptr<const Audio::AudioClipDatabase> clipDatabase;
    std::shared_ptr<Engine::AudioMixer> mainMixer;

    std::map<Audio::AudioSourceKey, SourceRef> uiAudioSources;
    /// A source dies with its missile or burst, so these may have gone.
    std::map<Audio::AudioSourceKey, std::deque<SourceRef>> audioSourceQueues;
    Engine::Subscriptions uiBindings;
    Engine::Subscriptions optionsBindings;
    Engine::Subscription rewardCardsBinding;
    Engine::Subscriptions raceBindings;
};

}  // namespace Brimvale

/*
 * Plays sounds in answer to UI and race events. Start makes the UI sources; Initialize makes those
 * of a race and subscribes to its events, and CleanUp undoes the race part while leaving the UI
 * alone. Race sources wait in queues by key, and a queue in the map is never empty, which Play and
 * OnItemExpired rely on. A sound without a clip gets no source, so the event handlers accept a
 * null one. Without a clip database neither Start nor Initialize sets anything up.
 */
#include "race_view/audio/audio_event_system.h"

#include "core/startup/game_configuration.h"
#include "core/util/format.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "items/item.h"
#include "items/item_definitions.h"
#include "race/battle_player.h"
#include "race_view/effects/visual_item_effect_system.h"
#include "race_view/visual_battle_state.h"
#include "vehicle/tuning/car_configuration_so.h"

namespace Brimvale {
namespace {

using Audio::ItemSoundEventType;
using Audio::UniversalSoundName;

constexpr int kFirstCountdownBeep = 3;

// Handlers for a car's events, which pass the racer's index.
auto Restarts(Engine::Ref<Engine::AudioSource> source) {
    return [source](int) {
        if (source) source->Play();
    };
}

auto KeepsPlaying(Engine::Ref<Engine::AudioSource> source) {
    return [source](int) {
        // An event that repeats while the sound runs must not start it over, unlike in Restarts.
        if (source && !source->IsPlaying()) source->Play();
    };
}

auto Stops(Engine::Ref<Engine::AudioSource> source) {
    return [source](int) {
        if (source) source->Stop();
    };
}

}  // namespace

void AudioEventSystem::Describe(Engine::Fields& f) {
    f("enginePitchMin", enginePitchMin);
    f("enginePitchMax", enginePitchMax);
    f("clipDatabase", clipDatabase);
    f("mainMixer", mainMixer);
    f.Operation("PlayButtonClickSound", this, &AudioEventSystem::PlayButtonClickSound);
}

void AudioEventSystem::Start() {
    if (!clipDatabase) return;
    for (const Audio::UISoundName name : Audio::kUISounds) {
        // A sound without a clip is entered as null, which PlayUISound passes over.
        uiAudioSources.emplace(name, MakeSource(clipDatabase->GetUISound(name), Object()));
    }
    BindUIEvents();
}

void AudioEventSystem::OnDestroy() {
    // Some handlers are bound to this component and would be called on it after its end if they
    // stayed subscribed.
    uiBindings.Clear();
    raceBindings.Clear();
}

AudioEventSystem::SourceRef AudioEventSystem::MakeSource(const Audio::Sound& sound, Engine::GameObject& parent) const {
    if (!sound.Clip) return nullptr;
    auto& source = parent.AddComponent<Engine::AudioSource>();
    source.Clip = sound.Clip;
    source.Mixer = mainMixer;
    source.MixerGroup = sound.SoundConfig.MixerGroup;
    source.Volume = sound.SoundConfig.Volume;
    source.SpatialBlend = sound.SoundConfig.SpatialBlend;
    source.MinDistance = sound.SoundConfig.MinDistance;
    source.MaxDistance = sound.SoundConfig.MaxDistance;
    source.Loop = sound.SoundConfig.Loop;
    return &source;
}

AudioEventSystem::SourceRef AudioEventSystem::AddRaceSource(const Audio::AudioSourceKey& key, const Audio::Sound& sound,
                                                            Engine::GameObject& parent) {
    const SourceRef source = MakeSource(sound, parent);
    // The key is touched only when there is a source, since [] alone would create an empty queue,
    // and Play calls front() on whatever queue it finds.
    if (source) audioSourceQueues[key].push_back(source);
    return source;
}

void AudioEventSystem::PlayUISound(Audio::UISoundName name) {
    const auto source = uiAudioSources.find(name);
    if (source != uiAudioSources.end() && source->second) source->second->Play();
}

void AudioEventSystem::Play(const Audio::AudioSourceKey& key) {
    const auto queue = audioSourceQueues.find(key);
    if (queue != audioSourceQueues.end() && queue->second.front()) queue->second.front()->Play();
}

void AudioEventSystem::Initialize(VisualBattleState& view) {
    if (!clipDatabase) return;
    VisualItemEffectSystem& items = *VisualItemEffectSystem::Instance();
    raceBindings += items.ItemUsed.Subscribe(std::bind_front(&AudioEventSystem::OnItemUse, this));
    raceBindings += items.ItemExpired.Subscribe(std::bind_front(&AudioEventSystem::OnItemExpired, this));
    raceBindings += view.CountdownChange.Subscribe(std::bind_front(&AudioEventSystem::OnCountdownChange, this));

    for (const UniversalSoundName name : Audio::kGlobalUniversalSounds) {
        AddRaceSource(name, clipDatabase->GetUniversalSound(name), Object());
    }
    for (const VisualPlayer& player : view.Players()) {
        AddCarSounds(player);
        AddEngineSound(player);
    }

    for (const Item::ItemName item : Item::ItemDefinitions::AllItems) {
        const Audio::Sound hit = clipDatabase->GetItemSound(item).ItemHitSound;
        if (!hit.Clip) continue;
        // In the order of Players(), because the hit event gives a racer's index; at() throws if
        // the index lies beyond it.
        std::vector<SourceRef> sourceByRacer;
        for (const VisualPlayer& player : view.Players()) {
            sourceByRacer.push_back(
                AddRaceSource({item, player.carGO->InstanceId(), ItemSoundEventType::ItemHit}, hit, *player.carGO));
        }
        // The delegates do not belong to this race's view, so the subscription has to end in
        // CleanUp or OnDestroy.
        raceBindings +=
            Item::Item::HitActionDelegates()[item].Subscribe([sourceByRacer](int hitPlayerIndex, Item::ItemName) {
                Restarts(sourceByRacer.at(hitPlayerIndex))(hitPlayerIndex);
            });
    }
}

void AudioEventSystem::AddCarSounds(const VisualPlayer& player) {
    const auto add = [&](UniversalSoundName name) {
        return AddRaceSource({name, player.carGO->InstanceId()}, clipDatabase->GetUniversalSound(name), *player.carGO);
    };
    BulletCarPhysics& car = *player.battlePlayer->Car;
    const SourceRef brake = add(UniversalSoundName::Brake);
    raceBindings += car.BrakeStart.Subscribe(KeepsPlaying(brake));
    raceBindings += car.BrakeEnd.Subscribe(Stops(brake));
    const SourceRef drift = add(UniversalSoundName::Drift);
    raceBindings += car.DriftStart.Subscribe(KeepsPlaying(drift));
    raceBindings += car.DriftEnd.Subscribe(Stops(drift));
    // No handler stops the crash sound, and touching a wall again while it plays leaves it
    // running.
    raceBindings += car.TouchingWallStart.Subscribe(KeepsPlaying(add(UniversalSoundName::Crash)));
    // Starts over with every boost, even if the sound of the last one is still playing.
    raceBindings += car.AfterDriftBoostStart.Subscribe(Restarts(add(UniversalSoundName::AfterDriftBoost)));
}

void AudioEventSystem::AddEngineSound(const VisualPlayer& player) {
    constexpr auto kEngine = Audio::CarSoundName::Engine;
    // The engine sound comes from the car's configuration, not from the clip database. A car
    // without a configuration or a clip name stays silent.
    const CarConfigurationSO* asset =
        GameConfiguration::Instance()->FindCarConfiguration(player.battlePlayer->CarConfig->VehicleID);
    const Audio::CarSound sound = asset ? asset->CarAudio.GetCarSound(kEngine) : Audio::CarSound();
    if (sound.Clip.empty()) return;

    const SourceRef engine =
        AddRaceSource({kEngine, player.carGO->InstanceId()},
                      {Engine::Assets::Load<Engine::AudioClip>(sound.Clip), sound.SoundConfig}, *player.carGO);
    BulletCarPhysics& car = *player.battlePlayer->Car;
    raceBindings += car.AccelerationStart.Subscribe(KeepsPlaying(engine));
    raceBindings += car.UpdateRPM.Subscribe([this, engine](int, float normalizedRPM) {
        // Linear in the RPM: with a range of 0.8 to 2, an RPM of 0.5 gives a pitch of 1.4. The
        // range is read anew at each event.
        if (engine) engine->Pitch = enginePitchMin + (enginePitchMax - enginePitchMin) * normalizedRPM;
    });
    // The engine is heard from the start, before any AccelerationStart.
    engine->Play();
}

void AudioEventSystem::CleanUp() {
    // The map is emptied before the first source goes, so a lookup in the meantime finds no queue
    // instead of a destroyed source.
    for (const auto& [key, queue] : std::exchange(audioSourceQueues, {})) {
        for (const SourceRef& source : queue) Engine::DestroyImmediate(source);
    }
    raceBindings.Clear();
}

void AudioEventSystem::OnCountdownChange(int countdownValue) {
    if (countdownValue > kFirstCountdownBeep) return;
    // 3, 2 and 1 beep, 0 has a sound of its own, and larger numbers are silent.
    Play(countdownValue == 0 ? UniversalSoundName::CountdownEnd : UniversalSoundName::CountdownNormal);
}

void AudioEventSystem::OnItemUse(Item::ItemName itemName, Engine::GameObject& audioSourceParent) {
    // OnItemExpired builds the same key, so the id it receives must be that of this parent object.
    const Audio::AudioSourceKey key(itemName, audioSourceParent.InstanceId(), ItemSoundEventType::ItemUse);
    if (AddRaceSource(key, clipDatabase->GetItemSound(itemName).ItemUseSound, audioSourceParent)) Play(key);
}

void AudioEventSystem::OnItemExpired(Item::ItemName itemName, int destroyedInstanceID) {
    const auto queue = audioSourceQueues.find({itemName, destroyedInstanceID, ItemSoundEventType::ItemUse});
    // This also happens for an item without a use clip, since OnItemUse made no queue for it.
    if (queue == audioSourceQueues.end()) {
        return Engine::Log::Warning(
            Format("No audio source queue found on OnItemExpired for destroyed instance id {0}. Check that \"{1}\" "
                   "item has an "
                   "audio clip for Item Use, or remove from AudioClipDB to stop this error.",
                   destroyedInstanceID, Engine::EnumName(itemName)));
    }
    // Destroying the source cuts its sound off. The oldest use under this key goes first.
    Engine::DestroyImmediate(queue->second.front());
    queue->second.pop_front();
    // Keeps empty queues out of the map, as the calls to front() require.
    if (queue->second.empty()) audioSourceQueues.erase(queue);
}

}  // namespace Brimvale

/*
 * Loads the cars on first use, keeps their sprites in a list with matching indices, and turns the
 * stored audio options into mixer parameters. Setters write the setting first and then push,
 * because the push reads its values back from the settings.
 */
#include "core/startup/game_configuration.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/base/settings.h"
#include "engine/render/sprite.h"
#include "vehicle/tuning/car_configuration_so.h"

namespace Brimvale {

void GameConfiguration::Describe(Engine::Fields& fields) {
    fields.Required("tracks", tracks);
    fields.Required("SharedItems", SharedItems);
    fields.Required("Mixer", Mixer);
}

void GameConfiguration::Start() {
    PushToMixer(kEffects);
    PushToMixer(kMusic);
}

const GameConfiguration::CarAssets& GameConfiguration::CarConfigSOs() {
    if (carConfigSOs) return *carConfigSOs;
    CarAssets cars = CarConfigurationSO::LoadAll();
    std::set<std::string> vehicleIDs;
    for (const auto& car : cars) {
        if (!vehicleIDs.insert(car->ShortCode()).second) {
            throw std::invalid_argument("Two cars have the ID \"" + car->ShortCode() + "\".");
        }
    }
    // The cache is filled only after the ID check, so a failed load leaves it empty and the next
    // call tries again.
    return carConfigSOs.emplace(std::move(cars));
}

const std::vector<std::shared_ptr<Engine::Sprite>>& GameConfiguration::CarSprites() {
    // The number of sprites so far is the index of the next car. A missing picture must still add
    // a null, or later sprites would belong to the wrong cars.
    while (carSprites.size() < CarConfigSOs().size()) {
        const std::string& picture = CarConfigSOs()[carSprites.size()]->Sprite;
        carSprites.push_back(Engine::Assets::FindFile(picture) ? Engine::Assets::Load<Engine::Sprite>(picture)
                                                               : nullptr);
    }
    return carSprites;
}

const CarConfigurationSO* GameConfiguration::FindCarConfiguration(std::string_view shortCode) {
    const auto found = std::ranges::find(CarConfigSOs(), shortCode, &CarConfigurationSO::ShortCode);
    return found == CarConfigSOs().end() ? nullptr : found->get();
}

bool GameConfiguration::Channel::Enabled() const {
    // A channel that has never been set counts as enabled.
    return Engine::Settings::Shared().GetInt(EnabledKey, 1) != 0;
}

float GameConfiguration::Channel::Volume() const {
    // Clamped on reading too, since the stored value may lie outside the range. The default is 0
    // decibels.
    return std::clamp(Engine::Settings::Shared().GetFloat(VolumeKey, 0), kMinVolume, kMaxVolume);
}

void GameConfiguration::SetChannelEnabled(const Channel& channel, bool on) {
    Engine::Settings::Shared().SetInt(channel.EnabledKey, on ? 1 : 0);
    PushToMixer(channel);
}

void GameConfiguration::SetChannelVolume(const Channel& channel, float decibels) {
    Engine::Settings::Shared().SetFloat(channel.VolumeKey, std::clamp(decibels, kMinVolume, kMaxVolume));
    PushToMixer(channel);
}

void GameConfiguration::PushToMixer(const Channel& channel) const {
    // A disabled channel is pushed at the minimum volume while its stored volume stays as it is,
    // so enabling it again brings the old volume back.
    if (Mixer) Mixer->SetFloat(channel.VolumeKey, channel.Enabled() ? channel.Volume() : kMinVolume);
}

}  // namespace Brimvale

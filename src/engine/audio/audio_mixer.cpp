/*
 * Turns a tree of named groups into one volume factor for each group. SetFloat keeps the game's
 * levels by parameter name, apart from the designer's levels in the tree. GainOf combines both
 * anew on every call, so a changed parameter counts from the next call on.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"

namespace Engine {
namespace {

constexpr float kDecibelsPerTenfoldGain = 20;

float ToGain(float decibels) {
    // Minus 20 decibels gives 0.1. At kSilenceDecibels or below the result is exactly 0 instead of
    // a faint 0.0001.
    return decibels > AudioMixer::kSilenceDecibels ? std::pow(10.0f, decibels / kDecibelsPerTenfoldGain) : 0;
}

bool HasParameter(const std::vector<AudioMixer::Group>& groups, std::string_view name) {
    // Groups without a parameter hold an empty one, which an empty name would match.
    return !name.empty() && std::ranges::any_of(groups, [&](const AudioMixer::Group& group) {
        return group.Parameter == name || HasParameter(group.Groups, name);
    });
}

}  // namespace

void AudioMixer::Group::Describe(Fields& fields) {
    fields.Required("Name", Name);
    fields("Decibels", Decibels);
    fields("Parameter", Parameter);
    fields("Groups", Groups);
}

void AudioMixer::Describe(Fields& fields) {
    fields("Groups", Groups);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    if (!HasParameter(Groups, parameter)) return false;
    parameters.insert_or_assign(std::string(parameter), decibels);
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    if (const auto set = parameters.find(parameter); set != parameters.end()) return set->second;
    // A parameter that exists but was never set stands at 0 decibels, which changes nothing.
    return HasParameter(Groups, parameter) ? std::optional(0.0f) : std::nullopt;
}

float AudioMixer::GainOf(std::string_view group) const {
    return FindGain(Groups, group).value_or(1);
}

std::optional<float> AudioMixer::FindGain(const std::vector<Group>& groups, std::string_view name) const {
    for (const Group& group : groups) {
        // The group itself starts at 1, and each level multiplies its own factor on the way out:
        // -20 decibels inside a parent at -20 gives 0.1 * 0.1 = 0.01.
        const std::optional<float> below = group.Name == name ? 1.0f : FindGain(group.Groups, name);
        if (below) return *below * ToGain(group.Decibels) * ToGain(GetFloat(group.Parameter).value_or(0));
    }
    return std::nullopt;
}

}  // namespace Engine

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Fields;

/// Named groups of sounds, whose volumes the game sets through named parameters. It needs no sound device.
class AudioMixer {
public:
    static constexpr float kSilenceDecibels = -80;

    struct Group {
        std::string Name;
        float Decibels = 0;     ///< The designer's level, on top of the parameter.
        std::string Parameter;  ///< The name under which the game may set this group's volume.
        std::vector<Group> Groups;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields);

    /// Returns false, and does nothing, when no group has that parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;
    /// The factor on the sounds of a group, its parents' included. Sounds of an unknown group are left as they are.
    float GainOf(std::string_view group) const;

    std::vector<Group> Groups;

private:
    std::optional<float> FindGain(const std::vector<Group>& groups, std::string_view name) const;

    std::map<std::string, float, std::less<>> parameters;
};

}  // namespace Engine

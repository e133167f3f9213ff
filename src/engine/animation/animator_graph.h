#pragma once

#include <memory>

#include "engine/animation/channel.h"
#include "engine/animation/keyed_curve.h"
#include "engine/animation/parameters.h"
#include "engine/assets/fields.h"

namespace Engine {

/// One line of an animator: when it applies, and what it then does to some channels.
struct AnimatorRule {
    struct Track {
        size_t ChannelIndex = 0;
        size_t Number = 0;  ///< Which of the channel's numbers.
        KeyedCurve Curve;
    };

    ParameterCondition While;
    ParameterId On;     ///< When given, the rule starts at this signal.
    ParameterId Until;  ///< It then lasts until this signal, or else for one play.
    ParameterId By;     ///< When given, this parameter stands in for the time.
    float EaseSeconds = 0;
    float Duration = 0;
    bool Loops = false;
    std::vector<Track> Tracks;
};

/// The rules of an animator, which its copies share, and the channels that they drive.
struct AnimatorGraph {
    std::shared_ptr<const std::vector<AnimatorRule>> Rules = std::make_shared<std::vector<AnimatorRule>>();
    std::vector<Channel> Channels;

    void Read(const DataNode& node);
    void Remap(const CloneMap& copies);
};

}  // namespace Engine

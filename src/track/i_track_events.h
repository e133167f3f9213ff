#pragma once

#include <string_view>

#include "engine/scene/ref.h"

namespace Brimvale {

/// The component on a track's root object that reacts to the event IDs of its road pieces.
class ITrackEvents {
public:
    virtual ~ITrackEvents() = default;

    /// Asked while the track's file is checked, before the component has woken.
    virtual bool HandlesEvent(std::string_view eventID) const = 0;

    /// The events of the track being raced. A track that takes its road from a sub-track replaces them at set-up.
    static Engine::Ref<ITrackEvents>& Raced();
};

}  // namespace Brimvale

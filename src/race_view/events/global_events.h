#pragma once

#include "engine/scene/scene_singleton.h"
#include "race_view/events/client_event_manager.h"

namespace Brimvale {

/// Calls bound to the moments of every race, whatever the track. In data it has the fields of `RaceEvents`.
class GlobalEvents : public Engine::SceneSingleton<GlobalEvents> {
public:
    void Describe(Engine::Fields& f) override { events.Describe(f); }

    /// The calls have a context only if the track has a manager to hold it.
    void Invoke(RaceEvents::Moment moment, ClientEventManager::EventContext context) const {
        if (ClientEventManager* manager = ClientEventManager::Instance()) {
            manager->InvokeInContext(events.*moment, context);
        } else {
            (events.*moment).Invoke();
        }
    }

private:
    RaceEvents events;
};

}  // namespace Brimvale

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "race/race_script.h"
#include "race_view/events/race_events.h"
#include "track/i_track_events.h"

namespace Brimvale {

class BattlePlayer;
class BattleState;

/// What happens when a racer is on the road pieces that carry one event ID.
struct ClientEvent {
    std::string EventID;
    /// The lane that counts, edges included: 0 is the left edge of the road and 1 the right.
    float Left = 0;
    float Right = 0;
    bool TargetOnlyLocalPlayer = false;  ///< Filters only the entered event.
    Engine::BoundEvent PlayerEnteredTrackEvent;
    Engine::BoundEvent PlayerOnTrackEvent;  ///< Every tick.
    Engine::BoundEvent PlayerLeftTrackEvent;

    void Describe(Engine::Fields& f);
};

/// A track's script: calls bound to its road pieces and to the moments of its race. It sits on the track's root. The
/// race runs the calls of the road and of the moments from the end of the countdown on; the view those before.
class ClientEventManager : public Engine::Component, public ITrackEvents, public IRaceScript {
public:
    /// Whom the bound calls are about.
    struct EventContext {
        BattleState* Race = nullptr;
        BattlePlayer* Racer = nullptr;
    };

    /// The one enabled last, until it is disabled. That is the raced track's, as only its root is active.
    static ClientEventManager* Instance();

    void Describe(Engine::Fields& f) override;
    bool HandlesEvent(std::string_view eventID) const override;
    bool CountsLap(std::string_view eventID) const override;

    /// Set only while calls are being made.
    const std::optional<EventContext>& CurrentEventContext() const { return currentEventContext; }
    void InvokeInContext(const Engine::BoundEvent& calls, EventContext context);
    void Invoke(RaceEvents::Moment moment, EventContext context) { InvokeInContext(globalEvents.*moment, context); }

    void RacerLeftStretch(std::string_view eventID, BattleState& race, BattlePlayer& racer) override {
        RunPlayerLeftTrackEvent(eventID, {&race, &racer});
    }
    void RacerEnteredStretch(std::string_view eventID, BattleState& race, BattlePlayer& racer) override {
        RunPlayerEnteredTrackEvent(eventID, {&race, &racer});
    }
    void RacerOnStretch(std::string_view eventID, BattleState& race, BattlePlayer& racer) override {
        RunPlayerOnTrackEvent(eventID, {&race, &racer});
    }
    /// The track's calls, then the scene's.
    void Reach(RaceMoment moment, BattleState& race) override;

    void RunPlayerEnteredTrackEvent(std::string_view id, EventContext context);
    void RunPlayerOnTrackEvent(std::string_view id, EventContext context);
    /// The lane is tested on the piece that the racer has moved on to.
    void RunPlayerLeftTrackEvent(std::string_view id, EventContext context);

    std::vector<ClientEvent> EventList;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Run(Engine::BoundEvent ClientEvent::*calls, std::string_view id, EventContext context);

    RaceEvents globalEvents;
    std::optional<EventContext> currentEventContext;
};

}  // namespace Brimvale

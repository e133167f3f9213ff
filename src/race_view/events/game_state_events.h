#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Brimvale {

/// The actions with which a track scripts its race. Those that concern a racer act on the one whose event is being
/// handled, and every action that changes the race does nothing outside an event. The race raises its events in its
/// tick, and a delay is counted in its ticks, at least one: so a script does the same at any frame rate.
class GameStateEvents : public Engine::Component {
public:
    void Describe(Engine::Fields& f) override;

    /// Shows the finish camera at once.
    static void EndGameInSeconds(float seconds);
    static void EndGameInSecondsNoEndCamera(float seconds);
    static void ActivateOrbitcamera(float seconds);
    /// Says on the display that the local racer's time has run out, unless its run has already ended. It ends nothing
    /// by itself.
    static void TimeUpInSeconds(float seconds);

    /// From now on the racer's jumps are measured along the level direction of the current road piece.
    static void SetRoadForward();
    /// Does nothing while the racer's cool-down for that item runs.
    static void UseSharedItem(int index);
    static void ResetToStartPosition();
    static void IncreaseLapCounter();
    static void StopCars();
    /// Brings the cars on a stretch to rest one behind another, in the order they reach it, each braking steadily: the
    /// car in front `firstSpot` metres into the stretch, and every other `spacing` metres, centre to centre, behind
    /// where the car ahead of it can come to rest at the soonest, so that it never closes on one still rolling.
    static void ParkCars(float firstSpot, float spacing);

    static void ResetAllCounters();
    static void EnableAllCounters();
    /// Always freezes the local racer's.
    static void DisableAllCounters();
    static void DisableAllCountersInSeconds(float seconds);
    static void ShowAllCounters();
    static void HideAllCounters();

    static void EnableTracker(const std::string& name);
    static void DisableTracker(const std::string& name);
    static void DisableAllTrackers();
    static void DisableAllTrackersInSeconds(float seconds);
};

}  // namespace Brimvale

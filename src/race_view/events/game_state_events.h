#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Brimvale {

/// The actions with which a track scripts its race. Those that concern a racer act on the one whose event is being
/// handled, and do nothing outside an event. Delays are in scaled seconds, and last at least until the next frame.
class GameStateEvents : public Engine::Component {
public:
    void Describe(Engine::Fields& f) override;

    /// Shows the finish camera at once.
    void EndGameInSeconds(float seconds);
    void EndGameInSecondsNoEndCamera(float seconds);
    void ActivateOrbitcamera(float seconds);
    /// Says on the display that the local racer's time has run out. It ends nothing by itself.
    void TimeUpInSeconds(float seconds);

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
    void DisableAllCountersInSeconds(float seconds);
    static void ShowAllCounters();
    static void HideAllCounters();

    static void EnableTracker(const std::string& name);
    static void DisableTracker(const std::string& name);
    static void DisableAllTrackers();
    void DisableAllTrackersInSeconds(float seconds);

private:
    void After(float seconds, void (*action)());
};

}  // namespace Brimvale

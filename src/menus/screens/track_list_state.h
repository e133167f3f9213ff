#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "menus/flow/menu_state.h"
#include "services/backend/backend_error.h"
#include "track/track_meta_data.h"

namespace Brimvale {

class VehicleSelectionScreenState;
class WaitForPlayersState;

/// A screen that lists the backend's tracks of one category and starts a race on the chosen one.
class TrackListState : public MenuState {
public:
    void OnEnter() override;
    void OnExit() override;

    void LoadTracksList();

    /// Leads to the wait and starts the race behind it. Ignored while another is under way. `afterResponseGot` runs
    /// when a successful start has been followed by its account refresh.
    void PlayGameAction(const TrackMetaData& track, std::function<void()> afterResponseGot = {}, int retryCount = 0);

    std::optional<std::vector<TrackMetaData>> Tracks;  ///< Absent from each entry until the list has arrived.
    Engine::Event<> OnTracksLoaded;

    bool Timeouted = false;                      ///< The list did not get through.
    std::function<void()> LoadTracksListAction;  ///< Asks again. The presentation takes it for its dialog.
    /// Why the server turned the last start down, for the presentation to tell the player; it takes it.
    std::optional<BackendError> StartRefusal;

    VehicleSelectionScreenState& VehicleSelection;

protected:
    TrackListState(Brimvale::Game& game, VehicleSelectionScreenState& vehicleSelection, std::string displayCategory);

private:
    struct PlayAction {
        TrackMetaData Track;
        std::function<void()> AfterResponseGot;
        int RetryCount;
        int Attempt;  ///< See WaitForPlayersState::BeginWait.
    };

    void SetTrackList(std::vector<TrackMetaData> list);
    WaitForPlayersState& Wait() const;
    bool TryConclude(const PlayAction& play);
    void OnStarted(const PlayAction& play);
    void OnStartFailed(const PlayAction& play, const std::exception_ptr& failure);
    void OnStartTimedOut(const PlayAction& play);

    const std::string displayCategory;
    bool playActionRequested = false;
};

class RaceScreenState final : public TrackListState {
public:
    RaceScreenState(Brimvale::Game& game, VehicleSelectionScreenState& vehicleSelection)
        : TrackListState(game, vehicleSelection, "tracks") {}
};

class ChallengeScreenState final : public TrackListState {
public:
    ChallengeScreenState(Brimvale::Game& game, VehicleSelectionScreenState& vehicleSelection)
        : TrackListState(game, vehicleSelection, "challenges") {}
};

}  // namespace Brimvale

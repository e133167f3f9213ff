/*
 * Loads the tracks of one display category and starts a race on a chosen one. PlayGameAction
 * begins a wait, asks for the battle and branches into started, failed or timed out. These
 * branches go through TryConclude before they touch the wait, so an answer to an abandoned attempt
 * changes nothing there. A timeout leaves a retry action behind, on this state for the list and on
 * the wait state for a race.
 */
#include "menus/screens/track_list_state.h"

#include <utility>

#include "core/game.h"
#include "core/logging/logger.h"
#include "menus/flow/wait_for_players_state.h"
#include "menus/screens/vehicle_selection_screen_state.h"
#include "services/backend/backend.h"

namespace Brimvale {
namespace {

constexpr int kMostRetries = 3;

}  // namespace

TrackListState::TrackListState(Brimvale::Game& game, VehicleSelectionScreenState& vehicleSelection,
                               std::string displayCategory)
    : MenuState(game), VehicleSelection(vehicleSelection), displayCategory(std::move(displayCategory)) {}

void TrackListState::OnEnter() {
    // An abandoned play never gets its flag cleared by TryConclude, so without this reset the list
    // would ignore further taps.
    playActionRequested = Timeouted = false;
    LoadTracksListAction = nullptr;
    Tracks.reset();  // Costs, records and rotations have moved on since the last visit.
    LoadTracksList();
    VehicleSelection.OnEnter();
}

void TrackListState::OnExit() {
    VehicleSelection.OnExit();
}

void TrackListState::LoadTracksList() {
    Game.MainThread.Then(Game.Backend.GetTracksList(), [this](const auto& list) {
        // A cancelled request counts as a timeout and offers a retry, while a fault goes to the
        // general error handling.
        Timeouted = list.IsCancelled();
        if (Timeouted) {
            LoadTracksListAction = [this] { LoadTracksList(); };
        } else if (list.IsFaulted()) {
            Game.HandleBackendError(list.Error());
        } else {
            SetTrackList(list.Value());
        }
    });
}

void TrackListState::SetTrackList(std::vector<TrackMetaData> list) {
    std::erase_if(list, [this](const TrackMetaData& track) { return track.DisplayCategory != displayCategory; });
    // Stored before the event, so that listeners find the filtered list in place.
    Tracks = std::move(list);
    OnTracksLoaded();
}

void TrackListState::PlayGameAction(const TrackMetaData& track, std::function<void()> afterResponseGot,
                                    int retryCount) {
    // exchange sets the flag and returns its old value, so a second tap during a running request
    // ends here. A retry gets through because TryConclude has cleared the flag by then.
    if (std::exchange(playActionRequested, true)) return;
    // Copied first: beginning the wait drops the last retry, which may be what holds `track`.
    PlayAction play{.Track = track, .AfterResponseGot = std::move(afterResponseGot), .RetryCount = retryCount};
    // The attempt travels with the copies of play in the callbacks and later tells whether the
    // player is still in this same wait.
    play.Attempt = Wait().BeginWait();
    Game.MainThread.Then(Game.StartBattle(play.Track), [this, play](const auto& start) {
        if (start.IsFaulted()) {
            OnStartFailed(play, start.Error());
        } else if (start.Succeeded() && start.Value()) {
            OnStarted(play);
        } else {
            // Reached by a cancelled request, and also by one that succeeded with the value false.
            OnStartTimedOut(play);
        }
    });
}

WaitForPlayersState& TrackListState::Wait() const {
    return *Game.GetAvailableState<WaitForPlayersState>();
}

/// Ends the play action, unless the player has abandoned it: then the list and the wait may belong to another by now.
bool TrackListState::TryConclude(const PlayAction& play) {
    // Checked before the flags are reset, or a late answer could release the guard of a newer play
    // action.
    if (!Wait().IsWaitingFor(play.Attempt)) return false;
    playActionRequested = Timeouted = false;
    return true;
}

void TrackListState::OnStarted(const PlayAction& play) {
    // The race is allowed only once the account has been fetched anew. If that fails, the wait
    // shows an error instead, but AfterResponseGot still runs.
    Game.MainThread.Then(Game.UpdatePlayerAccountDetails(false), [this, play](const auto& fetch) {
        if (fetch.IsFaulted()) Game.Logger().LogError("Failed updating account details: " + fetch.ErrorMessage());
        if (!TryConclude(play)) return;
        Wait().AllowBattle = fetch.Succeeded();
        Wait().ErrorWhileEntering = !fetch.Succeeded();
        if (play.AfterResponseGot) play.AfterResponseGot();
    });
}

void TrackListState::OnStartFailed(const PlayAction& play, const std::exception_ptr& failure) {
    const BackendError* refusal = AsBackendError(failure);
    if (refusal && refusal->ErrorKind == BackendError::Kind::Refused) {
        Game.Logger().LogWarning(std::string("The server refused to start the race: ") + refusal->what());
    } else {
        Game.Logger().LogError("Failed starting the game: " + Engine::MessageOf(failure));
    }
    // The failure is logged above in any case, but only a wait that is still current is told of
    // it.
    if (!TryConclude(play)) return;
    Wait().ErrorWhileEntering = true;
    if (refusal) StartRefusal = *refusal;
}

void TrackListState::OnStartTimedOut(const PlayAction& play) {
    if (!TryConclude(play)) return;
    // Counted from 0, the attempts 0, 1 and 2 each leave a retry behind, and a timeout of attempt
    // 3 ends in an error, after four requests in all.
    if (play.RetryCount >= kMostRetries) return Game.HandleBackendError("Timeout while entering the battle");
    Wait().Retrying = play.RetryCount + 1;
    Wait().Timeouted = true;
    // Holds its own copy of play, so the track and the callback outlast this call until the player
    // retries.
    Wait().PlayGameTimeoutAction = [this, play] {
        PlayGameAction(play.Track, play.AfterResponseGot, play.RetryCount + 1);
    };
}

}  // namespace Brimvale

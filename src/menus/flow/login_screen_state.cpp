/*
 * Signs the player in, checks the client's version, loads the account and then opens the main menu
 * or starts the tutorial race. PerformLogin begins the chain and OnSignedIn carries it on, each
 * step waiting for the backend's answer to the one before. The flag loggingIn spans the chain up
 * to the account fetch and keeps a second login from starting. OfferRetry clears it and leaves the
 * same login in LoginAction for another attempt.
 */
#include "menus/flow/login_screen_state.h"

#include <algorithm>

#include "core/game.h"
#include "core/global_game_constants.h"
#include "core/logging/log_hook.h"
#include "core/logging/logger.h"
#include "core/util/game_version.h"
#include "menus/flow/main_menu_state.h"
#include "menus/flow/wait_for_players_state.h"
#include "services/backend/backend.h"

namespace Brimvale {
namespace {

constexpr const char* kNoTutorialTrack = "No tracks available for first time player!";

}  // namespace

void LoginScreenState::OnEnter() {
    // Without a user id nothing is sent here, and the login waits for a separate call of
    // PerformLogin.
    if (!IsFirstTimePlayer()) PerformLogin(false, std::nullopt);
}

bool LoginScreenState::IsFirstTimePlayer() const {
    return Game.Backend.UserId().value_or("").empty();
}

void LoginScreenState::PerformLogin(bool startFTUE, const std::optional<std::string>& playerName) {
    // Sets the flag and tests its old value in one step, so a call during a running login is
    // dropped along with its arguments. A path that ends the login must clear the flag, or later
    // attempts would do nothing.
    if (std::exchange(loggingIn, true)) return;
    // Holds copies of both arguments, so a retry repeats the login with the same name and the same
    // choice about the tutorial.
    const std::function<void()> retry = [this, startFTUE, playerName] { PerformLogin(startFTUE, playerName); };
    Game.MainThread.Then(Game.Backend.Login(playerName), [this, startFTUE, retry](const auto& login) {
        if (login.IsCancelled()) return OfferRetry(retry);
        if (login.IsFaulted()) return OfferRetry(retry, login.Error());
        try {
            OnSignedIn(login.Value(), startFTUE, retry);
        } catch (...) {
            // Frees the login for another attempt before the exception travels on; otherwise
            // loggingIn could stay set.
            OfferRetry(retry);
            throw;
        }
    });
}

void LoginScreenState::OnSignedIn(const std::shared_ptr<const GlobalGameConstants>& constants, bool startFTUE,
                                  const std::function<void()>& retry) {
    // Placed ahead of the test for constants, so old error logs are looked at even when this login
    // goes no further.
    Engine::LogExceptions([this] { CheckForErrors(); });
    if (!constants) {
        loggingIn = false;
        return Game.HandleBackendError(
            "Login request did not provide the game with the proper global game constant set.");
    }
    Game.SpecifyGlobalConstants(constants);
    CheckVersion(constants->RequiredGameVersion);
    OnVersionChecked();
    // A client that is too old ends here with no retry on offer, since the same login would meet
    // the same check again.
    if (!VersionCheckSucceeded) {
        loggingIn = false;
        return;
    }
    Game.MainThread.Then(Game.UpdatePlayerAccountDetails(false), [this, startFTUE, retry](const auto& fetch) {
        if (fetch.IsFaulted()) return OfferRetry(retry, fetch.Error());
        loggingIn = false;
        startFTUE ? StartFTUE() : Game.GameState.SetState<MainMenuState>();
    });
}

void LoginScreenState::OfferRetry(const std::function<void()>& retry, const std::exception_ptr& failure) {
    loggingIn = false;
    const BackendError* cause = AsBackendError(failure);
    // A failure without a backend error behind it empties Problem, so the cause of an earlier
    // attempt does not linger. Timeouted is set for every failure that arrives here, not just for
    // a cancelled call.
    Problem = cause ? std::optional(*cause) : std::nullopt;
    Timeouted = true;
    LoginAction = retry;
}

void LoginScreenState::CheckVersion(const std::string& requiredVersion) {
    ILogger& logger = Game.Logger();
    GameVersion required;
    if (!GameVersion::ParseGameVersion(requiredVersion, required)) {
        logger.LogError("Failed to parse required game version " + requiredVersion + ".");
        return;
    }
    GameVersion own;
    GameVersion::ParseGameVersion(Game.ClientVersion, own);
    logger.LogInfo("The version of the game client is " + Game.ClientVersion);
    // An equal version is enough.
    VersionCheckSucceeded = own >= required;
    if (!VersionCheckSucceeded) {
        logger.LogError("The version of the game is not high enough. Current version is " + Game.ClientVersion +
                        " but version " + requiredVersion + " is required.");
    }
}

void LoginScreenState::CheckForErrors() {
    LogHook::GetCurrentLogfileContents(IBackend::kMostErrorLogBytes, [this](const std::string& errors) {
        if (errors.empty()) return;
        Engine::Log::Info("Sending previous error logs");
        // The text is copied into the continuation, which runs after this callback has returned
        // and needs it again if the sending fails.
        Game.MainThread.Then(Game.Backend.SendErrors(errors), [errors](const auto& sent) {
            // All three must hold: no error, a completed call and a true answer from the backend.
            if (!sent.Error() && sent.Succeeded() && sent.Value()) return;
            // The file is gone already; logging its text puts it into the next one.
            Engine::Log::Error("Error while sending logs to GameSparks!");
            Engine::Log::Error(errors);
            Engine::Log::Error("----End previous logs---");
        });
    });
}

void LoginScreenState::StartFTUE() {
    Game.MainThread.Then(Game.Backend.GetTracksList(), [this](const auto& list) {
        if (list.Error() || list.IsCancelled()) return Game.HandleBackendError(kNoTutorialTrack);
        const auto track = std::ranges::find(list.Value(), kTutorialTrackID, &TrackMetaData::TrackID);
        // A list that lacks the tutorial track ends with the same message as a list that could not
        // be fetched.
        if (track == list.Value().end()) return Game.HandleBackendError(kNoTutorialTrack);
        StartTutorialRace(*track);
    });
}

void LoginScreenState::StartTutorialRace(const TrackMetaData& track) {
    // The track is captured by value, because the list it was found in need not live until the
    // answer arrives.
    Game.MainThread.Then(Game.StartBattle(track), [this, track](const auto& start) {
        // The tutorial can do without the backend's answer, but not without its track.
        if (!start.Error() && start.Succeeded() && !start.Value()) return Game.HandleBackendError(kNoTutorialTrack);
        OnTutorialStarting(track);
        WaitForPlayersState& wait = *Game.GetAvailableState<WaitForPlayersState>();
        wait.BeginWait();
        wait.AllowBattle = true;
    });
}

}  // namespace Brimvale

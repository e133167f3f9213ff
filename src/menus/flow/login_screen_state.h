#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "menus/flow/menu_state.h"
#include "services/backend/backend_error.h"

namespace Brimvale {

struct GlobalGameConstants;
struct TrackMetaData;

/// Signs in, checks the version and fetches the account. A returning player passes without input and goes on to the
/// main menu; a new one accepts the terms first and goes on to the tutorial race.
class LoginScreenState final : public MenuState {
public:
    static constexpr const char* kTutorialTrackID = "TRACK_FREEWAYFEVER";

    using MenuState::MenuState;

    void OnEnter() override;

    /// No user ID is stored, so the state is waiting for AcceptTermsOfServiceAction.
    bool IsFirstTimePlayer() const;
    void AcceptTermsOfServiceAction(const std::string& playerName) { PerformLogin(true, playerName); }
    /// Ignored while an attempt is under way. `startFTUE` leads to the tutorial in place of the main menu.
    void PerformLogin(bool startFTUE, const std::optional<std::string>& playerName);

    bool VersionCheckSucceeded = false;
    Engine::Event<> OnVersionChecked;

    bool Timeouted = false;               ///< Some attempt has failed. Never cleared.
    std::function<void()> LoginAction;    ///< Retries the failed attempt. The presentation takes it for its dialog.
    std::optional<BackendError> Problem;  ///< Why the last attempt failed, when the backend said.

    /// Raised as the wait for the tutorial race begins, for the presentation to switch the tutorial on and to select
    /// the track's events.
    Engine::Event<const TrackMetaData&> OnTutorialStarting;

private:
    void OnSignedIn(const std::shared_ptr<const GlobalGameConstants>& constants, bool startFTUE,
                    const std::function<void()>& retry);
    void OfferRetry(const std::function<void()>& retry, const std::exception_ptr& failure = nullptr);
    void CheckVersion(const std::string& requiredVersion);
    void CheckForErrors();
    void StartFTUE();
    void StartTutorialRace(const TrackMetaData& track);

    bool loggingIn = false;
};

}  // namespace Brimvale

#pragma once

#include <optional>

#include "engine/base/event.h"
#include "menus/flow/menu_state.h"
#include "services/account/virtual_goods.h"
#include "services/backend/backend_error.h"

namespace Brimvale {

struct BattleResult;
struct BattleResultResponse;
struct TrackMetaData;

/// The result step of a race: reports the race to the backend and holds what the result screen shows. It belongs to no
/// machine; the race enters it when it ends and leaves it when it is left itself. A report that is still under way
/// then completes in the background.
class BattleResultState final : public MenuState {
public:
    using MenuState::MenuState;

    void OnEnter() override;
    void OnExit() override { ForgetRetries(); }

    /// Sends the report again. The fifth time leads to the login instead.
    void Retry();
    /// Leads to the home screen.
    void QuitAction();

    const BattleResult& Result() const;
    const Brimvale::TrackMetaData& TrackMetaData() const;

    static inline Engine::Event<> BattleResultStateEntered;

    bool Timeouted = false;  ///< The last report did not get through; a resend is due.
    bool Retrying = false;   ///< A resend is under way.
    /// The server turned the report down, and sending it again would not change its mind.
    std::optional<BackendError> Refusal;

    bool IsResultLoading = false;  ///< The figures below are not valid yet.
    VirtualGoods RewardGoods;
    VirtualGoods BonusGoods;
    // On the global leaderboard; -1 for no rank.
    int PreviousRankInLeaderboard = -1;
    int PreviousRankPercentage = -1;
    int CurrentRankInLeaderboard = -1;
    int CurrentRankPercentage = -1;

private:
    void ForgetRetries();
    void SendBattleResult();
    void FetchAccountAndShow(const std::shared_ptr<BattleResultResponse>& answer);
    void Show(const BattleResultResponse& answer);

    int resendCount = 0;
};

}  // namespace Brimvale

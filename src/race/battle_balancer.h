#pragma once

#include <string_view>

namespace Brimvale {

/// Carries the player's winning and losing streaks from race to race. Losing makes the first tracks easier; winning
/// strengthens the computer drivers on the track that they find hard.
class BattleBalancer {
public:
    void SetCurrentTrack(std::string_view trackShortCode) {
        currentTrackIsEarlyTrack = trackShortCode == "TRACK_FREEWAYFEVER" || trackShortCode == "TRACK_CARROTVALLEY" ||
                                   trackShortCode == "TRACK_SUNFRANCISCO";
        currentTrackIsProblematicForAI = trackShortCode == "TRACK_SPACEYAM";
    }

    void PlayerWon() {
        ++playerWinStreakCount;
        playerLoseStreakCount = 0;
    }
    void PlayerLost() {
        playerWinStreakCount = 0;
        ++playerLoseStreakCount;
    }
    /// Giving up counts as a loss only after a full lap.
    void PlayerQuit(int lapsCompleted) {
        if (lapsCompleted >= 1) PlayerLost();
    }

    bool AIShouldNotCatchUp(int aiLapsCompleted) const {
        return currentTrackIsEarlyTrack && playerLoseStreakCount >= 2 && aiLapsCompleted > 1;
    }
    bool AIShouldLevelDown(int playerCarLevel) const {
        return currentTrackIsEarlyTrack && playerLoseStreakCount >= 1 && playerCarLevel < kFirstUnaidedCarLevel;
    }
    bool AIShouldLevelUp() const { return currentTrackIsProblematicForAI && playerWinStreakCount >= 1; }
    bool AIShouldRemainOnTrackBetter() const { return currentTrackIsProblematicForAI; }

    /// The level of the computer drivers' cars.
    int SolveAICarLevel(int playerCarLevel) const {
        int level = playerCarLevel;
        if (level > kLowestCarLevel && AIShouldLevelDown(level)) --level;
        if (level < kHighestCarLevel && AIShouldLevelUp()) ++level;
        return level;
    }

private:
    static constexpr int kLowestCarLevel = 1;
    static constexpr int kFirstUnaidedCarLevel = 4;
    static constexpr int kHighestCarLevel = 10;

    int playerWinStreakCount = 0;
    int playerLoseStreakCount = 0;
    bool currentTrackIsEarlyTrack = false;
    bool currentTrackIsProblematicForAI = false;
};

}  // namespace Brimvale

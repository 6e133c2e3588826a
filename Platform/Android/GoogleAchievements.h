// Forwards achievement unlocks and leaderboard scores to the shell's achievement service. Callers pass the
// store's id for their own key (empty outside the channels with store achievements); it is passed on as is,
// also when empty. Rendering thread only.
#pragma once

#include <string>

class GoogleAchievements {
public:
    static GoogleAchievements* GetSharedInstance();

    void UnlockGoolgeAchievements(const std::string& achievementId);
    void SumitLeaderboard(const std::string& leaderboardId, int score);

private:
    GoogleAchievements() = default;
};

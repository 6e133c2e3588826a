/*
 * The single instance holds no state. Ids travel on as C strings, so anything after a NUL
 * character inside one is not sent.
 */
#include "Platform/Android/GoogleAchievements.h"

#include "Platform/Android/JniCallJava.h"

GoogleAchievements* GoogleAchievements::GetSharedInstance() {
    static GoogleAchievements* instance = new GoogleAchievements();
    return instance;
}

void GoogleAchievements::UnlockGoolgeAchievements(const std::string& achievementId) {
    JNI_UNLOCK_ACHIEVEMENTS(achievementId.c_str());
}

void GoogleAchievements::SumitLeaderboard(const std::string& leaderboardId, int score) {
    JNI_SUMIT_LEADERBOARD(leaderboardId.c_str(), score);
}

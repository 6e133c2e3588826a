// The best rating (1 to 5 stars) the player reached against each monster army: one instance, made empty on first
// use and deleted when the player leaves the game. Filled by the rating list answer and by won monster battles.
#pragma once

#include <map>

class MonsterRatingDataManage {
public:
    static MonsterRatingDataManage* GetSharedInstance();
    static void DestroyInstance();
    static bool HasInstance();

    // Stores the rating of a monster not yet rated; otherwise keeps the larger of the two.
    void AddRating(int monsterId, int rating);
    // 0 for a monster never rated.
    int GetRating(int monsterId) const;
    // The rating as the screens draw it: held within 0 to 5 stars, whatever the server sent.
    int GetStars(int monsterId) const;
    static constexpr int kMaxStars = 5;

private:
    MonsterRatingDataManage() = default;

    std::map<int, int> m_ratings;
};

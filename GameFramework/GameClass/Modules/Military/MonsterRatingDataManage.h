// The cache of monster ratings (the military feature fills it): one instance, made on first use, deleted when the
// player leaves the game.
#pragma once

class MonsterRatingDataManage {
public:
    static MonsterRatingDataManage* GetInstance();
    static void DestroyInstance();
    static bool HasInstance();

private:
    MonsterRatingDataManage() = default;
};

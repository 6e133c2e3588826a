/*
 * Keeps one rating per monster id in a map held by a single instance made on demand. AddRating
 * only raises a stored entry, and GetStars clamps what GetRating finds.
 */
#include "GameFramework/GameClass/Modules/Military/MonsterRatingDataManage.h"

namespace {
MonsterRatingDataManage* g_instance = nullptr;
}

MonsterRatingDataManage* MonsterRatingDataManage::GetSharedInstance() {
    if (!g_instance) g_instance = new MonsterRatingDataManage();
    return g_instance;
}

void MonsterRatingDataManage::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

bool MonsterRatingDataManage::HasInstance() {
    return g_instance != nullptr;
}

void MonsterRatingDataManage::AddRating(int monsterId, int rating) {
    // emplace leaves an existing entry alone and returns its position: a stored 3 becomes 5 when 5
    // arrives, but stays 3 when 2 arrives.
    auto inserted = m_ratings.emplace(monsterId, rating);
    if (!inserted.second && rating > inserted.first->second) inserted.first->second = rating;
}

int MonsterRatingDataManage::GetRating(int monsterId) const {
    auto found = m_ratings.find(monsterId);
    return found == m_ratings.end() ? 0 : found->second;
}

int MonsterRatingDataManage::GetStars(int monsterId) const {
    const int rating = GetRating(monsterId);
    return rating < 0 ? 0 : rating > kMaxStars ? kMaxStars : rating;
}

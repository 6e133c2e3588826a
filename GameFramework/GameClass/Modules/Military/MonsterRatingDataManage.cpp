#include "GameFramework/GameClass/Modules/Military/MonsterRatingDataManage.h"

namespace {
MonsterRatingDataManage* g_instance = nullptr;
}

MonsterRatingDataManage* MonsterRatingDataManage::GetInstance() {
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

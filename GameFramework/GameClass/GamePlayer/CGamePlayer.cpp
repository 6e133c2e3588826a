#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"

std::atomic<bool> isDisconnected{false};

namespace {
CGamePlayer* g_instance = nullptr;
}

CGamePlayer* CGamePlayer::GetInstance() {
    if (!g_instance) g_instance = new CGamePlayer();
    return g_instance;
}

void CGamePlayer::Destroy() {
    CGamePlayer* instance = g_instance;
    g_instance = nullptr;
    if (instance) instance->release();
}

void CGamePlayer::SetDisconnected() {
    isDisconnected.store(m_inGame);
}

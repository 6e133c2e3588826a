#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/GameChatView.h"

namespace {
GameChatView* g_instance = nullptr;
}

GameChatView* GameChatView::GetsharedInstance() {
    if (!g_instance) g_instance = new GameChatView();
    return g_instance;
}

void GameChatView::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

bool GameChatView::HasInstance() {
    return g_instance != nullptr;
}

std::vector<chatfriend*> GameChatView::getChatFriendList() {
    return {};
}

void GameChatView::SendOneMessage(const std::string& text, int playerId) {
    m_privateTargetId = playerId;
    // A private line needs a partner.
    if (m_currentChatType == 3 && playerId <= 0) return;
    m_lastLine = text;
}

#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/GameChatView.h"

#include <cstdlib>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"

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
    GeneralDataManage* own = GeneralDataManage::GetIntance();
    CFriendInfoDataManage* friends = own->GetPlayFriendDataPointer();
    const CGamePlayerInfoManage* profiles = own->GetPlayerInfoDataPointer();
    const std::vector<friendsort*> entries =
        friends ? friends->GetFriendList(0, friends->GetFriendSize()) : std::vector<friendsort*>();
    m_friendNames.assign(entries.size(), std::string());
    std::vector<chatfriend*> list;
    for (size_t i = 0; i < entries.size(); ++i) {
        auto* record = static_cast<chatfriend*>(std::malloc(sizeof(chatfriend)));
        if (!record) break;
        record->playerID = entries[i]->playID;
        record->playerlevel = entries[i]->level;
        record->name = nullptr;
        if (const PlayerInfo* profile = profiles ? profiles->GetPlayInfo(entries[i]->playID) : nullptr) {
            m_friendNames[i] = profile->mName;
            record->name = m_friendNames[i].c_str();
        } else {
            engine::log("-----playerInfo is NULL----");
        }
        list.push_back(record);
    }
    return list;
}

void GameChatView::SendOneMessage(const std::string& text, int playerId) {
    m_privateTargetId = playerId;
    // A private line needs a partner.
    if (m_currentChatType == 3 && playerId <= 0) return;
    m_lastLine = text;
}

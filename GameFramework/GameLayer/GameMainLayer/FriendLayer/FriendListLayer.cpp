#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendListLayer.h"

#include <vector>

#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/friendsort.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/PlayerListLayer.h"

using engine::Point;

namespace {

constexpr int kTilesPerPage = 6;

float windowHeight() {
    return engine::Director::shared()->getWinSize().height;
}

} // namespace

bool FriendListLayer::init() {
    if (!Layer::init()) return false;
    setContentSize(engine::Size(kWidth, windowHeight()));
    setPosition(Point(-kWidth, 0));
    setVisible(false);
    return true;
}

void FriendListLayer::setDelegate(engine::Object* target, engine::SEL_Menu action) {
    m_target = target;
    m_action = action;
    buildList();
}

void FriendListLayer::buildList() {
    if (m_list) return;
    m_list = PlayerListLayer::create();
    m_list->setPLAYER_LIST_TYPE(PlayerListLayer::PLAYER_LIST_IDS);
    m_list->setConentSize(engine::Size(kWidth, windowHeight()));
    m_list->setNumAPageAndLineCount(kTilesPerPage, 1);
    std::vector<int> ids;
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    CFriendInfoDataManage* friends = hub ? hub->GetPlayFriendDataPointer() : nullptr;
    if (friends)
        for (const friendsort* entry : friends->GetFriendList(0, friends->GetFriendSize()))
            if (entry) ids.push_back(entry->playID);
    m_list->setPlayerList(ids);
    if (friends) m_list->setCurPage(friends->getFriendCurPage());
    m_list->setDelegate(this, engine::menuSelector(&FriendListLayer::friendChosen));
    addChild(m_list);
}

void FriendListLayer::friendChosen(engine::Object* sender) {
    (void)sender;
    SinglePlayerLayer* tile = m_list ? m_list->getSelectedPlayer() : nullptr;
    m_curFriendId = tile ? tile->getPlayerID() : 0;
    if (m_target && m_action) engine::invokeSelector(m_target, m_action, this);
}

void FriendListLayer::appear() {
    if (m_shown) return;
    m_shown = true;
    setVisible(true);
    stopAllActions();
    runAction(engine::MoveTo::create(kSlideTime, Point(0, 0)));
}

void FriendListLayer::disappear() {
    if (!m_shown) return;
    m_shown = false;
    stopAllActions();
    runAction(engine::MoveTo::create(kSlideTime, Point(-kWidth, 0)));
}

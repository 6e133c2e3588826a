#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/ChatTipLayer.h"

#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"

ChatTipLayer::~ChatTipLayer() {
    delete m_equipment;
}

void ChatTipLayer::initData(int goodsId, CEquipInfo* equipment) {
    m_goodsId = goodsId;
    if (equipment != m_equipment) delete m_equipment;
    m_equipment = equipment;
    CGamePlayer::GetInstance()->isHideChatWindow = true;
}

void ChatTipLayer::removeView() {
    CGamePlayer::GetInstance()->isHideChatWindow = false;
    removeFromParentAndCleanup(true);
}

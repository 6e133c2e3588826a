/*
 * Builds the item popup in init and fills it in initData, which has to follow a successful init
 * for the popup to get its item. Taps and the popup's own dismissal both end in removeView, so the
 * flag set by initData is cleared on either way out.
 */
#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/ChatTipLayer.h"

#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemView.h"

ChatTipLayer::~ChatTipLayer() {
    delete m_equipment;
}

bool ChatTipLayer::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size win = engine::Director::shared()->getWinSize();
    setContentSize(engine::Size(kWidth, kHeight));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPosition(win.width / 2, win.height / 2);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);

    m_popup = PopupItemView::create();
    if (!m_popup) return false;
    m_popup->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_popup->setLocation(engine::Point(kWidth / 2, kHeight / 2));
    m_popup->setObjAndHandle(this, engine::callfuncOSelector(&ChatTipLayer::removeView));
    addChild(m_popup);
    return true;
}

void ChatTipLayer::initData(int goodsId, CEquipInfo* equipment) {
    m_goodsId = goodsId;
    // Passing the record already held keeps it; a different one, or null, frees the old record
    // first.
    if (equipment != m_equipment) delete m_equipment;
    m_equipment = equipment;
    CGamePlayer::GetInstance()->isHideChatWindow = true;
    if (m_popup) m_popup->setItemID(goodsId, m_equipment);
}

void ChatTipLayer::removeView(engine::Object*) {
    CGamePlayer::GetInstance()->isHideChatWindow = false;
    removeFromParentAndCleanup(true);
}

void ChatTipLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

bool ChatTipLayer::ccTouchBegan(engine::Touch*, engine::Event*) {
    // The removal may release the last reference to this layer, so no member is used after it.
    removeView();
    return true;
}

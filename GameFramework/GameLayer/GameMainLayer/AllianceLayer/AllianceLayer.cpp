#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLayer.h"

#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceDraw.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceBaseInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceContributeLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLotteryLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"

namespace {

const char* const kTabTitles[AllianceLayer::kTabs] = {"联盟信息", "联盟福利", "联盟成员", "联盟贡献", "联盟抽奖"};

} // namespace

AllianceLayer::AllianceLayer() {
    takePushes();
}

void AllianceLayer::takePushes() {
    CAllianceInfoDataManage::GetIntance()->mNotifyDelegate = this;
}

bool AllianceLayer::init() {
    if (!engine::Layer::init()) return false;
    setContentSize(engine::Size(480, 320));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    const engine::Size win = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));
    takePushes();
    if (CBackImageLayer* back = CBackImageLayer::create()) addChild(back, 0);

    CCMenuManage* menu = CCMenuManage::create();
    menu->setPosition(engine::Point(0, 0));
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&AllianceLayer::pressBTNClose));
    close->setPosition(engine::Point(466, 300));
    menu->addChild(close);
    for (int tab = 0; tab < kTabs; ++tab) {
        m_tabButtons[tab] = CCMenuItemButton::itemFromFrameAndTitle(
            "shop_inside_2.png", "shop_inside_1.png", "shop_inside_1.png", alliance_screens::localized(kTabTitles[tab]),
            12, this, engine::menuSelector(&AllianceLayer::pressTab), engine::Color3B(122, 94, 48), nullptr);
        m_tabButtons[tab]->setTag(tab);
        m_tabButtons[tab]->setPosition(engine::Point(71 + 80 * static_cast<float>(tab), 290));
        menu->addChild(m_tabButtons[tab]);
    }
    addChild(menu, 6);

    m_tabButtons[Tab_Info]->setEnabled(false); // the information tab shows first
    m_baseInfo = AllianceBaseInfoLayer::create();
    if (m_baseInfo) addChild(m_baseInfo, 2);
    setTouchEnabled(true);
    return true;
}

void AllianceLayer::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void AllianceLayer::onExit() {
    alliance_screens::leaveCacheSlots(this);
    engine::Layer::onExit();
}

void AllianceLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void AllianceLayer::pressTab(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    alliance_screens::playClick();
    showTab(button->getTag());
}

void AllianceLayer::showTab(int tab) {
    if (tab < 0 || tab >= kTabs) return;
    for (int i = 0; i < kTabs; ++i)
        if (m_tabButtons[i]) m_tabButtons[i]->setEnabled(i != tab);
    if (m_baseInfo) {
        m_baseInfo->setVisible(tab == Tab_Info);
        m_baseInfo->setTouchEnabled(tab == Tab_Info);
        if (tab == Tab_Info) m_baseInfo->ReloadView();
    }
    if (tab == Tab_Contribute && !m_contribute) {
        m_contribute = AllianceContributeLayer::create();
        if (m_contribute) addChild(m_contribute, 2);
    } else if (m_contribute && tab == Tab_Contribute) {
        m_contribute->ReloadView();
    }
    if (m_contribute) m_contribute->setVisible(tab == Tab_Contribute);
    if (tab == Tab_Lottery && !m_lottery) {
        m_lottery = AllianceLotteryLayer::create();
        if (m_lottery) addChild(m_lottery, 2);
    }
    if (m_lottery) m_lottery->setVisible(tab == Tab_Lottery);
}

int AllianceLayer::GetAllianceLevel() {
    return m_baseInfo ? m_baseInfo->GetAllianceLevel() : 0;
}

bool AllianceLayer::isAllianceLimitedNum() {
    return m_baseInfo && m_baseInfo->isAllianceLimitedNum();
}

bool AllianceLayer::IsReachMaxNums() {
    return m_baseInfo && m_baseInfo->IsReachMaxNums();
}

int AllianceLayer::GetCurContribute() {
    return m_contribute ? m_contribute->GetCurContribute() : 0;
}

void AllianceLayer::ReloadContributeView() {
    if (m_contribute) m_contribute->ReloadView();
}

void AllianceLayer::STC_loadNeighorBack(unsigned char result) {
    if (m_baseInfo) m_baseInfo->STC_loadNeighorBack(result);
}

void AllianceLayer::STC_LotteryBack(bool success, int level, int prizeId) {
    if (m_lottery) m_lottery->STC_LotteryBack(success, level, prizeId);
}

void AllianceLayer::pressBTNClose(engine::Object* sender) {
    if (sender) alliance_screens::playClick();
    ++m_closes;
    LayerExitAnimation(this, engine::callfuncSelector(&AllianceLayer::removeAfterSlide));
}

void AllianceLayer::removeAfterSlide() {
    removeFromParentAndCleanup(true);
}

void AllianceLayer::setAlliacneBaseInfoTouchEnabled(bool on) {
    setTouchEnabled(on);
    if (m_baseInfo) m_baseInfo->setTouchEnabled(on);
}

void AllianceLayer::aNotification(AllianceMessageMap& map) {
    auto code = map.find(AllianceServerTypeKey);
    m_lastNotification = code == map.end() ? 0 : code->second;
}

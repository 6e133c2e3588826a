#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainLeftView.h"

#include "Engine/Dictionary.h"
#include "Engine/Log.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuideCheck.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceSide.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

using namespace engine;

bool ccGameMainLeftView::init() {
    if (!Layer::init()) return false;
    m_campaignList = new Dictionary();
    return true;
}

ccGameMainLeftView::~ccGameMainLeftView() {
    if (m_campaignList) m_campaignList->release();
}

void ccGameMainLeftView::setCampainData(Dictionary* entry, const std::string& key) {
    if (m_campaignList && entry) m_campaignList->setObject(entry, key);
    log("活动公告 返回");
}

void ccGameMainLeftView::ShowCampaingnWhenLogin() {
    if (NoviceGuideCheck::getSharedInstance()->CheckCoverView()) return;
    log("ShowCampaingnWhenLogin 没有新手引导");
}

void ccGameMainLeftView::ShowNoveceGuide() {
    if (!NoviceGuideCheck::getSharedInstance()->CheckCoverView()) return;
    CGamePlayer::GetInstance()->isHideChatWindow = true;
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    NoviceSide::DestroyInstance();
    screens->AddLayerToCurScene(NoviceSide::SharedInstance(), 99, -1);
    NoviceGuide::DestroyInstance();
    screens->AddLayerToCurScene(NoviceGuide::GetInstance(), 106, -1);
    NoviceGuide::canStartStep(0);
    NoviceGuide::canStartStep(13);
}

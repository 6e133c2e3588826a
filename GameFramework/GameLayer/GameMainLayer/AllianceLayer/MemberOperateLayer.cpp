/*
 * Lets a player pick one operation on an alliance member and sends it. initView builds the popup
 * with choice 1 preselected, and SetPlayerJob then titles the choices from both positions, so it
 * has to come after creation. A press on a choice just records its tag; OK checks the cached
 * lists, turns tag and positions into one request and registers the popup as the cache's delegate.
 * The answer arrives in aOperationDone, and answered ends the wait. The titles in SetPlayerJob and
 * the branches in OperateAction describe the same table and have to change together.
 */
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/MemberOperateLayer.h"

#include <algorithm>
#include <vector>

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/SelectedButton.h"

using namespace alliance_screens;

bool MemberOperateLayer::init() {
    if (!CCPRTLayer::init()) return false;
    initView();
    return true;
}

void MemberOperateLayer::initView() {
    setMenuTouchPri(kTouchPriority, true, true);
    setContentSize(engine::Size(480, 320));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size win = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));
    setTouchEnabled(true);
    if (engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("al_alert.png")) {
        back->setAnchorPoint(engine::Point(0, 0));
        back->setPosition(engine::Point(100, 97));
        addChild(back, 0);
    }
    auto button = [this](const char* key, float x, engine::SEL_Menu selector) {
        CCMenuItemButton* item = CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", nullptr,
                                                                         localized(key), 12, this, selector,
                                                                         kTextColour, kFont);
        item->setAnchorPoint(engine::Point(0, 1));
        item->setPosition(engine::Point(x, 153));
        return item;
    };
    for (int i = 0; i < kChoices; ++i) {
        m_choices[i] = SelectedButton::buttonWithTitle(engine::Size(70, 34), "", 12, this,
                                                       engine::menuSelector(&MemberOperateLayer::pressBTNOperate),
                                                       kTextColour, kFont);
        m_choices[i]->setTouchPriporty(kTouchPriority);
        m_choices[i]->setPosition(engine::Point(160 + 80 * static_cast<float>(i), 166));
        // Tags are one above the array index: m_choices[0] carries tag 1. getChoice and the switch
        // in OperateAction count the same way.
        m_choices[i]->setTag(i + 1);
        addChild(m_choices[i], 1);
    }
    CCMenuManage* menu = CCMenuManage::menuWithItems(
        button("确定", 160, engine::menuSelector(&MemberOperateLayer::BtnOKAction)),
        button("取消", 250, engine::menuSelector(&MemberOperateLayer::BtnCancelAction)), nullptr);
    menu->setPosition(engine::Point(0, 0));
    menu->setMenuTouchPri(kTouchPriority, false);
    addChild(menu, 3, kMenuTag);
    m_targetJob = Alliance_Job_Member;
    // Number, pointer and highlight have to agree from the start: OK without a press runs choice
    // 1, and the first press on another button unselects m_selectedButton.
    m_selected = 1;
    m_selectedButton = m_choices[0];
    m_selectedButton->selected();
}

// The menu gets the layer's current priority again whenever the layer registers, so a value
// changed after initView reaches OK and Cancel too. Without a menu under the tag the cast gives
// null and the step is skipped.
void MemberOperateLayer::registerWithTouchDispatcher() {
    CCPRTLayer::registerWithTouchDispatcher();
    if (auto* menu = dynamic_cast<CCMenuManage*>(getChildByTag(kMenuTag)))
        menu->setMenuTouchPri(getMenuTouchPriorty(), false);
}

// An exit can come while an answer is still awaited and waitForAnswer has made this popup the
// cache's delegate, so the cache side is dealt with before the base class takes the layer down.
void MemberOperateLayer::onExit() {
    leaveCacheSlots(this);
    CCPRTLayer::onExit();
}

// Titles start out empty and the matching branch fills those it needs; an empty title skips the
// text lookup. A president's target that is not an elder takes the second branch. The selection is
// not touched, so choice 1 from initView stays chosen until a press.
void MemberOperateLayer::SetPlayerJob(Alliance_Job_Type viewer, Alliance_Job_Type target) {
    m_viewerJob = viewer;
    m_targetJob = target;
    const char* titles[kChoices] = {"", "", ""};
    bool third = true;
    if (viewer == Alliance_Job_President && target == Alliance_Job_Manager) {
        titles[0] = "禅让";
        titles[1] = "撤职";
        third = false;
    } else if (viewer == Alliance_Job_President) {
        titles[0] = "禅让";
        titles[1] = "长老";
        titles[2] = "移除";
    } else if (viewer == Alliance_Job_Manager) {
        titles[0] = "移除";
    }
    for (int i = 0; i < kChoices; ++i)
        m_choices[i]->setTitleString(*titles[i] ? localized(titles[i]) : "");
    m_choices[2]->setVisible(third);
}

// Works like a radio group: the new button is stored and the former one unselected. Pressing the
// chosen button again must not unselect it, hence the comparison. A sender of another type changes
// nothing.
void MemberOperateLayer::pressBTNOperate(engine::Object* sender) {
    auto* pressed = dynamic_cast<SelectedButton*>(sender);
    if (!pressed) return;
    playClick();
    m_selected = pressed->getTag();
    if (m_selectedButton && m_selectedButton != pressed) m_selectedButton->unselected();
    m_selectedButton = pressed;
}

void MemberOperateLayer::BtnOKAction(engine::Object*) {
    playClick();
    OperateAction();
}

void MemberOperateLayer::BtnCancelAction(engine::Object*) {
    playClick();
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

bool MemberOperateLayer::targetStillMember() const {
    const CAllianceInfoDataManage* cache = CAllianceInfoDataManage::GetIntance();
    // Lists not cached: nothing to check against; the server decides.
    if (cache->mInfo.mMembersReqState != 2) return true;
    const AllianceInfo& info = cache->mInfo.mInfo;
    const auto listed = [this](const std::vector<unsigned int>& ids) {
        return std::find(ids.begin(), ids.end(), m_target) != ids.end();
    };
    if (info.mHeadPID == m_target || listed(info.mManagerIDs) || listed(info.mMemberIDs)) return true;
    engine::log("MemberOperateLayer::BtnOKAction: player %u is no longer a member, nothing sent", m_target);
    return false;
}

// The tag alone does not fix the operation. Tag 1 removes for an elder viewer and hands over
// otherwise; tag 2 dismisses an elder and appoints anyone else. Example: a president with tag 2 on
// an ordinary member reaches ApointManager. The membership check comes first because the lists can
// change while the popup is open.
void MemberOperateLayer::OperateAction() {
    if (!targetStillMember()) {
        GeneralLayerManager::getInstance()->closeLayer(this, true);
        return;
    }
    switch (m_selected) {
    case 1:
        if (m_viewerJob == Alliance_Job_Manager)
            RemoveMember();
        else
            PresidentTransfer();
        break;
    case 2:
        if (m_targetJob == Alliance_Job_Manager)
            RemoveMember();
        else
            ApointManager();
        break;
    case 3:
        RemoveMember();
        break;
    default:
        break;
    }
}

// Called after the request has gone to the cache. The delegate and the busy indicator set here are
// undone together at the top of answered.
void MemberOperateLayer::waitForAnswer() {
    CAllianceInfoDataManage::GetIntance()->setDelegate(this);
    startBusy();
}

void MemberOperateLayer::PresidentTransfer() {
    CAllianceInfoDataManage::GetIntance()->PresidentTransfer(m_target);
    waitForAnswer();
}

void MemberOperateLayer::ApointManager() {
    AllianceLayer* window = allianceWindow();
    // A count of 1 passes, 2 does not. The early return registers no delegate and starts no busy
    // indicator, so the popup stays usable for another choice.
    if (window && window->ManagerNuns() > 1) {
        alert(localized("长老数量已达上限"));
        return;
    }
    CAllianceInfoDataManage::GetIntance()->ApointManager(m_target);
    waitForAnswer();
}

// Serves removal and dismissal alike, with the target's position picking the cache call: tag 2 on
// an elder ends in RemoveManager, tag 3 on an ordinary member in RemoveMember.
void MemberOperateLayer::RemoveMember() {
    CAllianceInfoDataManage* cache = CAllianceInfoDataManage::GetIntance();
    if (m_targetJob == Alliance_Job_Member)
        cache->RemoveMember(m_target);
    else
        cache->RemoveManager(m_target);
    waitForAnswer();
}

// A type not listed here leaves the delegate and the busy indicator alone, so the popup goes on
// waiting for its own answer.
void MemberOperateLayer::aOperationDone(AllianceMessageMap& map) {
    const int type = valueOf(map, AllianceOperationTypeKey);
    switch (type) {
    case 2:
        answered(map, "禅让成功!", "禅让失败!", true);
        break;
    case 3:
        answered(map, "任命长老成功!", "任命长老失败!", false);
        break;
    case 4:
        answered(map, "撤职成功!", "操作失败!", false);
        break;
    case 7:
        answered(map, "移除成功!", "操作失败!", false);
        break;
    default:
        return;
    }
}

void MemberOperateLayer::answered(const AllianceMessageMap& map, const char* success, const char* failure,
                                  bool reloadInfo) {
    // The wait ends before the result is looked at, so a failure leaves the popup free for another
    // try. A code other than 1 counts as failure.
    CAllianceInfoDataManage::GetIntance()->setDelegate(nullptr);
    stopBusy();
    if (valueOf(map, AllianceOperationRetCodeKey) != 1) {
        alert(localized(failure));
        return;
    }
    alert(localized(success));
    AllianceLayer* window = allianceWindow();
    if (window && reloadInfo) window->ReloadBaseInfoView();
    if (window) window->ReloadMemberView();
    // The window is looked up before closing: the popup goes with its cleanup.
    retain();
    // Takes the cancel path, which ignores its sender. Closing may drop the last outside
    // reference; the retain above keeps the object alive for the rest of the method.
    BtnCancelAction(nullptr);
    if (window) window->ReloadMemberView();
    // May destroy the popup, so no member may be used after it.
    release();
}
